#include "platform/services/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace Platform::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path HomeInUserRecord() {
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

fs::path UserDataFolder() {
    if (const fs::path chosen = FromEnvironment("XDG_DATA_HOME"); chosen.is_absolute()) return chosen;
    if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) return home / ".local/share";
    if (const fs::path home = HomeInUserRecord(); home.is_absolute()) return home / ".local/share";
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            "there is no data folder, so nothing is saved: XDG_DATA_HOME and HOME name no absolute "
                            "folder, and the user record of user " +
                                std::to_string(getuid()) + " names no home");
}

fs::path& Current() {
    static fs::path folder;
    return folder;
}

/// Made afresh if anything but a plain file lies at its name, so that no link or pipe is followed. A plain one is
/// never replaced, even when it cannot be opened: another game may hold the lock on it. Reading is all that a lock
/// needs, so one that another user made serves too.
int OpenLockFile(const fs::path& file) {
    constexpr int flags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) unlink(file.c_str());
    const int descriptor = open(file.c_str(), flags, 0644);
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return descriptor;
    close(descriptor);
    errno = EEXIST;
    return -1;
}

/// What a file system answers that keeps no locks at all, such as a network share without its lock service.
bool KeepsNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

const fs::path& Path() {
    if (Current().empty()) Current() = UserDataFolder() / "tovalee";
    return Current();
}

void Use(fs::path folder) { Current() = std::move(folder); }

Claimed Claim() {
    const fs::path file = Path() / ".lock";
    fs::create_directories(Path());
    // Never closed: the lock lasts as long as the process.
    const int descriptor = OpenLockFile(file);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Claimed::Alone;
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) return Claimed::ByAnother;
    if (KeepsNoLocks(error)) return Claimed::WithoutLocks;
    throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
}

}  // namespace Platform::DataFolder
