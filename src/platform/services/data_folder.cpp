#include "platform/services/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "platform/base/log.h"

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

/// The lock that `Claim` took, kept open for as long as the process runs.
struct Held {
    fs::path file;
    int descriptor = -1;
    /// Another game keeps the folder now.
    bool isLost = false;
};

Held& TheHeld() {
    static Held held;
    return held;
}

/// Whether `file` still names what `descriptor` has open: a hand or a game may have removed or replaced it.
bool Names(const fs::path& file, int descriptor) {
    struct stat named {};
    struct stat opened {};
    return lstat(file.c_str(), &named) == 0 && fstat(descriptor, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// What a file system answers that keeps no locks at all, such as a network share without its lock service.
bool KeepsNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

/// Whether the folder lock came within a few seconds, or cannot be had at all here. A game that the system froze
/// while it held it must not keep this one waiting; a killed one let it go as it died.
bool LockFolderAWhile(int folder) {
    constexpr auto mostWait = std::chrono::seconds(3);
    constexpr auto pause = std::chrono::milliseconds(20);
    for (auto waited = std::chrono::milliseconds(0); waited < mostWait; waited += pause) {
        if (flock(folder, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

/// Anything but a plain file at the lock's name is removed, so that no link or pipe is followed. One game at a time
/// does it, under a lock on the folder, and looks again once it has that: another may have just made a plain one in
/// its place, which must stay. A plain one is never removed, even when it cannot be opened: another game may hold the
/// lock on it. When the folder lock does not come, nothing is removed, and the lock's name is then opened as it
/// stands: a plain lock that the other game made, or a refusal.
void RemoveIfNotPlain(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On a file system that keeps no locks, nothing keeps another game out anyway.
    const bool isAlone = folder < 0 || LockFolderAWhile(folder);
    if (isAlone && lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) unlink(file.c_str());
    if (folder >= 0) close(folder);
}

/// Reading is all that a lock needs, so one that another user made serves too.
int OpenLockFile(const fs::path& file) {
    constexpr int flags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    RemoveIfNotPlain(file);
    const int descriptor = open(file.c_str(), flags, 0644);
    struct stat status {};
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return descriptor;
    close(descriptor);
    errno = EEXIST;
    return -1;
}

}  // namespace

const fs::path& Path() {
    if (Current().empty()) Current() = UserDataFolder() / "tovalee";
    return Current();
}

void Use(fs::path folder) {
    // A claim on another folder keeps nothing of this one.
    Held& held = TheHeld();
    if (held.descriptor >= 0) close(held.descriptor);
    held = {};
    Current() = std::move(folder);
}

Claimed Claim() {
    const fs::path file = Path() / ".lock";
    fs::create_directories(Path());
    // A lock taken on a file that was removed or replaced meanwhile keeps out no game that opens the new one.
    constexpr int mostTries = 10;
    for (int tries = 1;; ++tries) {
        const int descriptor = OpenLockFile(file);
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(descriptor);
            if (error == EWOULDBLOCK) return Claimed::ByAnother;
            if (KeepsNoLocks(error)) return Claimed::WithoutLocks;
            throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
        }
        if (Names(file, descriptor)) {
            // Never closed: the lock lasts as long as the process.
            Held& held = TheHeld();
            if (held.descriptor >= 0) close(held.descriptor);
            held = {file, descriptor};
            return Claimed::Alone;
        }
        close(descriptor);
        if (tries == mostTries) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    file.string() + " is replaced whenever it is locked");
        }
    }
}

void KeepClaim() {
    Held& held = TheHeld();
    const fs::path folder = held.file.parent_path();
    if (held.isLost) {
        throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                folder.string() + " is kept by another game now, so this one writes nothing there");
    }
    if (held.descriptor < 0 || Names(held.file, held.descriptor)) return;
    close(held.descriptor);
    held.descriptor = -1;
    Claimed again = Claimed::ByAnother;
    std::string why;
    struct stat status {};
    if (lstat(held.file.c_str(), &status) == 0) {
        // Another game made it, and may have saved there and ended since: what this one holds is older.
        why = ": another lock lies there";
    } else {
        try {
            again = Claim();
        } catch (const std::system_error& failure) {
            why = std::string(": ") + failure.what();
        }
    }
    if (again == Claimed::Alone) {
        Log::Warning("{}: the folder or its lock was removed while the game ran, so it is kept again", folder.string());
        return;
    }
    held.isLost = true;
    throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                            folder.string() +
                                " was removed or its lock replaced while the game ran, and it cannot be "
                                "kept again" +
                                why + ", so this game writes nothing more there");
}

}  // namespace Platform::DataFolder
