#pragma once

#include <filesystem>
#include <functional>

#include "platform/prelude.h"

/// The store's own parts, which nothing else uses: the paths and writes of its records, and the group of records that
/// it holds back while they are saved together, with the pending file that keeps the group until all of it is in
/// place.
namespace Corvane::Store {

/// A record held back while the store saves records together: the text as it goes into the file.
struct PendingRecord {
    DESCRIBED(PendingRecord);

    std::string folder;
    std::string key;
    std::string text;
};

/// Throws std::invalid_argument for a name that would leave the store, or an empty key.
std::filesystem::path FilePath(std::string_view folder, std::string_view key);
/// Writes nothing into a data folder that this game no longer keeps.
void Write(const std::filesystem::path& file, std::string_view text);
/// JSON text, scrambled or not.
bool IsRecordText(const std::string& text);

std::filesystem::path PendingFile();
bool IsHeld(const PendingRecord& held, const std::filesystem::path& file);
/// The text of a record held back, which is newer than the file's.
const PendingRecord* HeldBack(const std::filesystem::path& file);
void Hold(PendingRecord record);
/// The held-back records are first written together as the pending file, so that a kill at any moment leaves all of
/// them or none: a later start finishes it. What cannot be written stays held, and the pending file with it, to be
/// tried again at the next save or start.
bool PutHeldBackInPlace();
/// A record deleted while held back must not come back with the others. The group is written again without it unless
/// it is still being gathered.
void Forget(const std::function<bool(const PendingRecord&)>& isDeleted, bool isGathering);
/// Takes over the group that an earlier run left in the pending file, once it is checked whole, and puts it in place
/// unless a group is being gathered. A group that fails its check is set aside.
void FinishPendingFile(bool isGathering);

}  // namespace Corvane::Store
