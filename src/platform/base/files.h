#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::Files {

/// The file's bytes. Throws std::system_error when it cannot be read, or is not a plain file (a pipe, a device, a
/// folder), which would otherwise keep the reader waiting or give it endless bytes.
std::string Read(const std::filesystem::path& file);

/// Replaces the file whole or not at all, even if the process dies midway, and makes its folder if need be.
/// Throws std::system_error on failure.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// As `Write`, for a path that a user names: what lies there must be a plain file, never a link or a device.
void WritePlain(const std::filesystem::path& file, std::string_view bytes);

/// The fewest bytes that `Write` adds to a file's name for the file that it writes first, ".<process>-<write>.writing":
/// a name longer than the folder's bound less these can never be written.
inline constexpr std::size_t leastTemporaryExtraBytes = 12;

enum class Depth { ThisFolder, WithSubfolders };

/// Removes the half-written files that a process killed while `Write` left in the folder, and in its subfolders if
/// asked. Only files named as `Write` names its own go, with a number that a process can have, and only those that
/// `isOwn` says the caller wrote, given the file written and the half-written one: a user's "draft.writing" or
/// "diary.2024-12.writing" stays. Only for a folder that no other process writes in, whose half-written files would go
/// too.
void RemoveLeftovers(
    const std::filesystem::path& folder, Depth depth,
    const std::function<bool(const std::filesystem::path& file, const std::filesystem::path& leftover)>& isOwn);

/// False for a path that could leave the folder it is joined to: absolute, with a ".." part or with a NUL.
bool StaysInside(std::string_view relativePath);

}  // namespace Platform::Files
