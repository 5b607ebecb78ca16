#pragma once

#include <filesystem>

/// Where saves and preferences live from one run to the next. Write there with `Files::Write`.
namespace Platform::DataFolder {

/// "tovalee" in the user's XDG data folder, unless `Use` has named another. It may not exist yet. The user's folder
/// is XDG_DATA_HOME, else ".local/share" in HOME, else in the home of the system's user record; a relative one counts
/// as none. Throws std::system_error saying where it looked when there is none, so that nothing is saved at all
/// rather than in whatever folder the game was started from.
const std::filesystem::path& Path();

/// An empty folder stands for the user's own.
void Use(std::filesystem::path folder);

enum class Claimed { Alone, ByAnother, WithoutLocks };

/// Keeps the folder for this process alone until it ends, even if it is killed, so that two games never write over
/// each other's saves. `ByAnother` if another process keeps it; `WithoutLocks` on a file system that keeps no locks at
/// all, where nothing can keep it. Throws std::system_error if it cannot be kept for this one (its lock file is a
/// folder, or another user's that this one may not read), and then nothing may be written there: another game could
/// be writing unkept too.
Claimed Claim();

/// Before each write into the folder: when the lock that `Claim` took no longer lies at its name (the folder or the
/// lock was removed while the game ran), the folder is kept again, and that is logged. Throws std::system_error when
/// it cannot be: another game may keep it now, and nothing more may be written there by this one. Does nothing
/// without a claim.
void KeepClaim();

}  // namespace Platform::DataFolder
