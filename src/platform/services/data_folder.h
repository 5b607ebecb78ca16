#pragma once

#include <filesystem>

/// Where saves and preferences live from one run to the next. Write there with `Files::Write`.
namespace Platform::DataFolder {

/// "tovalee" in the user's XDG data folder, unless `Use` has named another. It may not exist yet.
const std::filesystem::path& Path();

void Use(std::filesystem::path folder);

}  // namespace Platform::DataFolder
