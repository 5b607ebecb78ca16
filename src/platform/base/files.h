#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Files {

/// The file's bytes. Throws std::system_error when it cannot be read.
std::string Read(const std::filesystem::path& file);

/// Replaces the file whole or not at all, even if the process dies midway, and makes its folder if need be.
/// Throws std::system_error on failure.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// False for a path that could leave the folder it is joined to: absolute, with a ".." part or with a NUL.
bool StaysInside(std::string_view relativePath);

}  // namespace Platform::Files
