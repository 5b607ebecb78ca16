#include "core/save/storage.h"

#include <set>

#include "core/save/save_options.h"

#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/content/settings.h"
#include "platform/services/data_folder.h"
#include "platform/text/utf8.h"

namespace Corvane {
namespace {

namespace Files = Platform::Files;
namespace fs = std::filesystem;

fs::path FolderPath(std::string_view folder) {
    if (!Files::StaysInside(folder)) throw std::invalid_argument("the folder would lie outside the store");
    return (Storage::path() / folder / "").lexically_normal();
}

fs::path FilePath(std::string_view folder, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("the key is empty");
    if (!Files::StaysInside(key)) throw std::invalid_argument("the key would lie outside the store");
    return FolderPath(folder) / key;
}

/// Flips bits in each of the character's UTF-16 units. The key has ten bits, so a surrogate pair stays a pair.
char32_t Scrambled(char32_t character, char32_t key) {
    constexpr char32_t firstPair = 0x10000;
    if (character < firstPair) return character ^ key;
    return firstPair + ((character - firstPair) ^ (key << 10 | key));
}

void AppendUtf8(std::string& text, char32_t character) {
    static constexpr unsigned leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(leadMarks[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

/// Every part from the data folder down to `path` must be a real folder, or a link could lead the store outside.
void RefuseLinksOnTheWay(const fs::path& path) {
    const fs::path data = Platform::DataFolder::Path().lexically_normal();
    fs::path reached = data;
    for (const fs::path& part : path.lexically_normal().lexically_relative(data)) {
        if (part.empty() || part == ".") continue;
        reached /= part;
        if (fs::is_symlink(reached)) throw std::invalid_argument(reached.string() + " is a link");
    }
}

/// Nothing is written into a data folder that this game no longer keeps.
void Write(const fs::path& file, std::string_view text) {
    Platform::DataFolder::KeepClaim();
    Files::Write(file, text);
}

bool IsJson(const std::string& text) {
    try {
        Platform::Value::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// JSON text, scrambled or not.
bool IsRecordText(const std::string& text) {
    const bool encrypt = std::exchange(Storage::encrypt, true);
    const std::string plain = Storage::EncryptDecrypt(text);
    Storage::encrypt = encrypt;
    return IsJson(text) || IsJson(plain);
}

/// A record is a plain file of JSON text, scrambled or not; a half-written one ends in ".writing". A record's key
/// has no extension, so a file named like one is the game's even when damage has made it unreadable.
bool IsRecord(const fs::path& file) {
    if (file.string().ends_with(".writing") || !file.has_extension()) return true;
    return IsRecordText(Files::Read(file));
}

void RefuseForeignFiles(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status) || !IsRecord(entry.path())) {
            throw std::invalid_argument(entry.path().string() + " was not written by the game, so nothing was deleted");
        }
    }
}

/// A record held back while the store saves records together: the text as it goes into the file.
struct PendingRecord {
    DESCRIBED(PendingRecord);

    std::string folder;
    std::string key;
    std::string text;
};

DESCRIBE(PendingRecord, Record, FIELDS(folder, key, text));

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

fs::path PendingFile() { return Storage::path() / "Static" / "Pending"; }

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

bool IsHeld(const PendingRecord& held, const fs::path& file) { return FilePath(held.folder, held.key) == file; }

/// The text of a record held back, which is newer than the file's.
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
std::string WhyLeadsOut(const PendingRecord& record, std::string_view ownFolder) {
    const fs::path data = Platform::DataFolder::Path().lexically_normal();
    const fs::path root = Storage::path().lexically_normal();
    fs::path reached = data;
    for (const fs::path& part : FilePath(record.folder, record.key).parent_path().lexically_relative(data)) {
        if (part.empty() || part == ".") continue;
        reached /= part;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(reached, error))) continue;
        const bool isOwnFolder =
            reached.parent_path() == root && (reached.filename() == "Static" || reached.filename() == ownFolder);
        if (reached != root && !isOwnFolder) {
            return fmt::format("its way passes {}, a link that the game's saves do not pass", reached.string());
        }
    }
    return "";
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

/// The held-back records are first written together as the pending file, so that a kill at any moment leaves all of
/// them or none: a later start finishes it. What cannot be written stays held, and the pending file with it, to be
/// tried again at the next save or start.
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

/// A record deleted while held back must not come back with the others. The group is written again without it unless
/// it is still being gathered.
template <class Predicate>
void Forget(const Predicate& isDeleted, bool isGathering) {
    if (std::erase_if(heldBack, isDeleted) == 0) return;
    isPendingFileCurrent = false;
    if (heldBack.empty()) return DropPendingFile();
    if (!isGathering) PutHeldBackInPlace();
}

}  // namespace

Storage::Together::~Together() {
    if (--togetherDepth == 0) PutHeldBackInPlace();
}

void Storage::FinishPendingWrites() {
    static bool isFinished = false;
    if (std::exchange(isFinished, true)) return;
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
    if (togetherDepth == 0) PutHeldBackInPlace();
}

fs::path Storage::path() { return Platform::DataFolder::Path() / "Corvane"; }

void Storage::SetCurrentFolder(const std::string& folder) {
    if (std::exchange(currentFolder, folder) != folder) onFolderChangedOrWiped.Raise();
}

bool Storage::Delete(std::string_view folder, std::string_view key) {
    FinishPendingWrites();
    bool deleted = false;
    Attempt("delete", folder, key, [&] {
        const fs::path file = FilePath(folder, key);
        Platform::DataFolder::KeepClaim();
        const bool wasHeld = HeldBack(file);
        Forget([&](const PendingRecord& held) { return IsHeld(held, file); }, togetherDepth > 0);
        deleted = (fs::is_regular_file(file) && fs::remove(file)) || wasHeld;
    });
    return deleted;
}

bool Storage::DeleteAll(std::string_view folder) {
    FinishPendingWrites();
    const bool emptied = Attempt("empty", folder, "", [&] {
        const fs::path path = FolderPath(folder);
        Platform::DataFolder::KeepClaim();
        RefuseLinksOnTheWay(path);
        const bool exists = fs::exists(fs::symlink_status(path));
        if (exists) RefuseForeignFiles(path);
        // Records held back may belong to a folder that no file was written in yet.
        Forget(
            [&](const PendingRecord& held) {
                return FilePath(held.folder, held.key).string().starts_with(path.string());
            },
            togetherDepth > 0);
        if (!exists) return void(fs::create_directories(path));
        for (const auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
    });
    if (emptied && (folder.empty() || folder == currentFolder)) onFolderChangedOrWiped.Raise();
    return emptied;
}

std::string Storage::EncryptDecrypt(std::string_view text) {
    if (!encrypt) return std::string(text);
    const char32_t key = Platform::Settings::Get().saveScrambleKey;
    std::string scrambled;
    while (!text.empty()) AppendUtf8(scrambled, Scrambled(Platform::TakeCharacter(text), key));
    return scrambled;
}

bool Storage::SaveText(std::string_view text, std::string_view folder, std::string_view key) {
    FinishPendingWrites();
    bool isInPlace = true;
    const bool isSaved = Attempt("save", folder, key, [&] {
        const fs::path file = FilePath(folder, key);
        if (togetherDepth > 0 || HeldBack(file)) {
            // A record of a group that is held back goes in place with the group.
            Hold({std::string(folder), std::string(key), EncryptDecrypt(text)});
            if (togetherDepth == 0) isInPlace = PutHeldBackInPlace();
            return;
        }
        PutHeldBackInPlace();
        Write(file, EncryptDecrypt(text));
    });
    return isSaved && isInPlace;
}

std::optional<std::string> Storage::ReadText(std::string_view folder, std::string_view key) {
    FinishPendingWrites();
    const fs::path file = FilePath(folder, key);
    if (const PendingRecord* held = HeldBack(file)) return held->text;
    return fs::exists(file) ? std::optional(Files::Read(file)) : std::nullopt;
}

void Storage::RemoveLeftovers() {
    Files::RemoveLeftovers(path(), Files::Depth::WithSubfolders, [](const fs::path& file) {
        if (file == PendingFile()) return true;
        try {
            return fs::is_regular_file(fs::symlink_status(file)) && IsRecord(file);
        } catch (const std::exception&) {
            return false;
        }
    });
}

bool Storage::Attempt(std::string_view action, std::string_view folder, std::string_view key,
                      const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("cannot {} the saved data \"{}/{}\": {}", action, folder, key, failure.what());
        return false;
    }
}

}  // namespace Corvane
