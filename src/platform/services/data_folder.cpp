#include "platform/services/data_folder.h"

#include <cstdlib>

namespace Platform::DataFolder {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path UserDataFolder() {
    const std::filesystem::path chosen = FromEnvironment("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share";
}

std::filesystem::path& Current() {
    static std::filesystem::path folder = UserDataFolder() / "tovalee";
    return folder;
}

}  // namespace

const std::filesystem::path& Path() { return Current(); }

void Use(std::filesystem::path folder) { Current() = std::move(folder); }

}  // namespace Platform::DataFolder
