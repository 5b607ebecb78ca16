#include "core/save/held_group.h"

#include <set>

#include "core/save/save_options.h"
#include "core/save/storage.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/services/data_folder.h"

namespace Corvane::Store {

namespace Files = Platform::Files;
namespace fs = std::filesystem;

DESCRIBE(PendingRecord, Record, FIELDS(folder, key, text));

namespace {

/// Records that are not yet in their files: a group being saved together, or one that could not be put in place. Each
/// text is newer than its file's.
std::vector<PendingRecord> heldBack;
/// Whether the pending file holds `heldBack` as it stands, so that trying again need not write it again.
bool isPendingFileCurrent = false;
/// The records that the pending file holds, as it was written last or found at the start; "none" if it holds none.
std::string keptInPendingFile = "none";
/// The failure to put `heldBack` in place that was logged last: a disk that stays full is told once, not at every
/// save that tries again.
std::string lastFailure;

void LogFailure(std::string message) {
    if (message == lastFailure) return;
    Log::Error("{}", message);
    lastFailure = std::move(message);
}

/// A pending record left behind would be finished at the next start, over whatever was saved after it.
void DropPendingFile() {
    try {
        Platform::DataFolder::KeepClaim();
        fs::remove(PendingFile());
        keptInPendingFile = "none";
    } catch (const std::exception& failure) {
        Log::Error("cannot remove the records that were being saved together: {}", failure.what());
    }
}

/// A group that fails its check goes where no start finishes it, and where a hand can still find it: beside any that
/// were set aside before, which are kept too.
void SetPendingFileAside(std::string_view why) {
    constexpr int mostSetAside = 100;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    std::string aside;
    for (int number = 1; error && number <= mostSetAside; ++number) {
        aside = number == 1 ? "Pending-set-aside" : fmt::format("Pending-set-aside-{}", number);
        const fs::path file = Storage::path() / "Static" / aside;
        if (fs::exists(fs::symlink_status(file, error))) {
            error = std::make_error_code(std::errc::file_exists);
            continue;
        }
        fs::rename(PendingFile(), file, error);
    }
    // Not emptied as a folder would be: what a hand put there is not the game's to delete.
    std::error_code removal;
    if (error) fs::remove(PendingFile(), removal);
    keptInPendingFile = "none";
    Log::Error(
        "\"Static/Pending\" {}, so none of the records saved together in it is put in place, and every record "
        "stays as it was: {}",
        !error     ? fmt::format("is set aside as \"Static/{}\"", aside)
        : !removal ? fmt::format("cannot be set aside ({}) and is removed", error.message())
                   : fmt::format("cannot be set aside ({}) nor removed ({}), and stays where it is", error.message(),
                                 removal.message()),
        why);
}

std::string Names(std::span<const PendingRecord> records) {
    std::string names;
    for (const PendingRecord& record : records) {
        names += fmt::format("{}\"{}/{}\"", names.empty() ? "" : ", ", record.folder, record.key);
    }
    return names.empty() ? "none" : names;
}

/// A group that the game saves holds a few records of a few hundred bytes, and a start writes and syncs each of them
/// on its own, which a thousand of keep under a second.
constexpr std::size_t mostHeldRecords = 1'000;
/// As a content file is bounded.
constexpr std::uintmax_t mostPendingFileBytes = Platform::Assets::mostJsonBytes;

/// Why a record of a held group could never be put at `file`, which would hold the group back at every start; empty
/// if it could. `others` are the files of the records before it in the group, and it joins them. What lies in the way
/// on the disk is no such reason: a hand can take it away, and the group then lands whole at the next start.
std::string_view WhyNotInPlace(const fs::path& file, std::set<fs::path>& others) {
    const fs::path root = Storage::path().lexically_normal();
    const fs::path normal = file.lexically_normal();
    if (!normal.has_filename() || normal.filename() == "." || normal.filename() == "..") return "it names a folder";
    const fs::path inStore = normal.lexically_relative(root);
    // A record is written first under its own name with more after it.
    constexpr std::size_t mostNameBytes = 255, mostPathBytes = 4095;
    constexpr std::size_t extra = Files::leastTemporaryExtraBytes;
    if (file.native().size() + extra > mostPathBytes || normal.filename().native().size() + extra > mostNameBytes ||
        std::ranges::any_of(inStore, [](const fs::path& part) { return part.native().size() > mostNameBytes; })) {
        return "its name is too long for a file";
    }
    if (std::distance(inStore.begin(), inStore.end()) >= 2 && *inStore.begin() == "Static") {
        const std::string& second = std::next(inStore.begin())->native();
        if (second == "Pending" || second.starts_with("Pending-set-aside")) return "it is where the store keeps groups";
    }
    if (!others.insert(normal).second) return "the group holds it twice";
    for (fs::path folder = normal.parent_path(); folder != root && folder.has_relative_path();
         folder = folder.parent_path()) {
        if (others.contains(folder)) return "another record of the group lies where its folder must be";
    }
    for (const fs::path& other : others) {
        if (other != normal && other.native().starts_with(normal.native() + '/')) {
            return "another record of the group lies inside it";
        }
    }
    return "";
}

/// The folder that the game saves in; before it has named one, the one that the save options name, which the group
/// may hold too.
std::string OwnFolder(std::span<const PendingRecord> group) {
    using TaldorEngine::SaveOptions;
    if (!Storage::CurrentFolder().empty()) return Storage::CurrentFolder();
    try {
        const auto held = std::ranges::find_if(group, [](const PendingRecord& record) {
            return record.folder == SaveOptions::folder && record.key == SaveOptions::key;
        });
        return Platform::FromSaveJson<SaveOptions>(
                   held != group.end() ? held->text : Files::Read(FilePath(SaveOptions::folder, SaveOptions::key)))
            .RetrieveSaveFolder();
    } catch (const std::exception&) {
        return "";
    }
}

/// Why `record` could be written through a link to a file outside the data folder; empty if it cannot. A player may
/// have put the store, or a folder that the game saves in, elsewhere on purpose, and those links are followed as every
/// save follows them. No other is: a save folder unpacked from elsewhere, links and all, must not send a record out.
/// Nor may a record replace, through such a link, a file that holds no record: the group names the folder that the
/// game saves in as freely as its keys, so it could send a record into any folder that a link leads to.
std::string WhyLeadsOut(const PendingRecord& record, std::string_view ownFolder) {
    const fs::path data = Platform::DataFolder::Path().lexically_normal();
    const fs::path root = Storage::path().lexically_normal();
    const fs::path file = FilePath(record.folder, record.key);
    fs::path reached = data;
    bool isElsewhere = false;
    for (const fs::path& part : file.parent_path().lexically_relative(data)) {
        if (part.empty() || part == ".") continue;
        reached /= part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(reached, error))) continue;
        const bool isOwnFolder =
            reached.parent_path() == root && (reached.filename() == "Static" || reached.filename() == ownFolder);
        if (reached != root && !isOwnFolder) {
            return fmt::format("its way passes {}, a link that the game's saves do not pass", reached.string());
        }
        isElsewhere = true;
    }
    std::error_code error;
    if (!isElsewhere || !fs::is_regular_file(fs::symlink_status(file, error))) return "";
    try {
        if (IsRecordText(Files::Read(file))) return "";
    } catch (const std::exception&) {
    }
    return fmt::format("it would replace {}, which lies through a link and holds no record", file.string());
}

/// Checked whole before any of it goes in place, as a record is before it is read: a member that damage renamed
/// would otherwise give an empty record to write over a good one, and a damaged name would give another file.
/// Throws std::invalid_argument saying what is wrong.
std::vector<PendingRecord> ReadPendingFile() {
    const std::uintmax_t bytes = fs::file_size(PendingFile());
    if (bytes > mostPendingFileBytes) {
        throw std::invalid_argument(fmt::format("it holds {} bytes, more than the {} of any group the game saves",
                                                bytes, mostPendingFileBytes));
    }
    const Platform::Value group = Platform::Value::Parse(Files::Read(PendingFile()));
    if (!group.IsList()) throw std::invalid_argument("it is not a list of records");
    if (group.Items().size() > mostHeldRecords) {
        throw std::invalid_argument(fmt::format("it holds {} records, more than the {} of any group the game saves",
                                                group.Items().size(), mostHeldRecords));
    }
    std::vector<PendingRecord> records;
    std::set<fs::path> files;
    for (const Platform::Value& item : group.Items()) {
        const auto member = [&](std::string_view name) -> const std::string& {
            const Platform::Value* found = item.IsMap() ? item.Find(name) : nullptr;
            if (!found || !found->IsText()) {
                throw std::invalid_argument(fmt::format("record {} has no text \"{}\"", records.size() + 1, name));
            }
            return found->Text();
        };
        const PendingRecord& record =
            records.emplace_back(PendingRecord{member("folder"), member("key"), member("text")});
        if (item.Members().size() != 3) {
            throw std::invalid_argument(
                fmt::format("record {} holds more than its folder, key and text", records.size()));
        }
        try {
            FilePath(record.folder, record.key);
        } catch (const std::invalid_argument& failure) {
            throw std::invalid_argument(
                fmt::format("record {}, \"{}/{}\": {}", records.size(), record.folder, record.key, failure.what()));
        }
        const std::string_view wrong = WhyNotInPlace(FilePath(record.folder, record.key), files);
        if (!wrong.empty()) {
            throw std::invalid_argument(
                fmt::format("record {}, \"{}/{}\": {}", records.size(), record.folder, record.key, wrong));
        }
        if (!IsRecordText(record.text)) {
            throw std::invalid_argument(
                fmt::format("the text of record {}, \"{}/{}\", is damaged", records.size(), record.folder, record.key));
        }
    }
    const std::string ownFolder = OwnFolder(records);
    for (std::size_t number = 1; const PendingRecord& record : records) {
        if (const std::string why = WhyLeadsOut(record, ownFolder); !why.empty()) {
            throw std::invalid_argument(
                fmt::format("record {}, \"{}/{}\": {}", number, record.folder, record.key, why));
        }
        ++number;
    }
    return records;
}

}  // namespace

fs::path PendingFile() { return Storage::path() / "Static" / "Pending"; }

bool IsHeld(const PendingRecord& held, const fs::path& file) { return FilePath(held.folder, held.key) == file; }

const PendingRecord* HeldBack(const fs::path& file) {
    const auto found = std::ranges::find_if(heldBack, [&](const PendingRecord& held) { return IsHeld(held, file); });
    return found != heldBack.end() ? &*found : nullptr;
}

void Hold(PendingRecord record) {
    const fs::path file = FilePath(record.folder, record.key);
    std::erase_if(heldBack, [&](const PendingRecord& held) { return IsHeld(held, file); });
    heldBack.push_back(std::move(record));
    isPendingFileCurrent = false;
}

bool PutHeldBackInPlace() {
    if (heldBack.empty()) return true;
    try {
        if (!isPendingFileCurrent) {
            Write(PendingFile(), Platform::ToSaveJson(heldBack));
            keptInPendingFile = Names(heldBack);
        }
        isPendingFileCurrent = true;
    } catch (const std::exception& failure) {
        // An earlier try may have left the group as it was then, some of it in place, in the pending file.
        LogFailure(fmt::format(
            "cannot save the records {} together: {}. {}; they are tried again at the next save, and what is not "
            "kept is lost if the game ends first",
            Names(heldBack), failure.what(),
            keptInPendingFile == "none"
                ? "None of them is kept anywhere yet"
                : fmt::format("\"Static/Pending\" keeps only {} as they were saved before", keptInPendingFile)));
        return false;
    }
    std::size_t placed = 0;
    try {
        for (; placed < heldBack.size(); ++placed) {
            const PendingRecord& record = heldBack[placed];
            Write(FilePath(record.folder, record.key), record.text);
        }
        fs::remove(PendingFile());
        keptInPendingFile = "none";
    } catch (const std::exception& failure) {
        const std::span<const PendingRecord> records = heldBack;
        LogFailure(fmt::format(
            "cannot put in place the records saved together: {}. In place: {}; not yet: {}. All of them wait in "
            "\"Static/Pending\" for the next save or start",
            failure.what(), Names(records.first(placed)), Names(records.subspan(placed))));
        return false;
    }
    if (!lastFailure.empty()) Log::Info("the records {} saved together are in place now", Names(heldBack));
    lastFailure.clear();
    heldBack.clear();
    isPendingFileCurrent = false;
    return true;
}

void Forget(const std::function<bool(const PendingRecord&)>& isDeleted, bool isGathering) {
    if (std::erase_if(heldBack, isDeleted) == 0) return;
    isPendingFileCurrent = false;
    if (heldBack.empty()) return DropPendingFile();
    if (!isGathering) PutHeldBackInPlace();
}

void FinishPendingFile(bool isGathering) {
    std::vector<PendingRecord> records;
    try {
        if (!fs::exists(fs::symlink_status(PendingFile()))) return;
        records = ReadPendingFile();
    } catch (const std::exception& failure) {
        return SetPendingFileAside(failure.what());
    }
    keptInPendingFile = Names(records);
    // Whatever this run already holds back is newer.
    isPendingFileCurrent = heldBack.empty();
    std::erase_if(records, [](const PendingRecord& record) { return HeldBack(FilePath(record.folder, record.key)); });
    heldBack.insert(heldBack.begin(), records.begin(), records.end());
    if (!isGathering) PutHeldBackInPlace();
}

}  // namespace Corvane::Store
