#include "core/save/storage.h"

#include "core/save/held_group.h"
#include "platform/base/files.h"
#include "platform/content/settings.h"
#include "platform/services/data_folder.h"
#include "platform/text/utf8.h"

namespace Corvane {
namespace Store {

namespace Files = Platform::Files;
namespace fs = std::filesystem;

namespace {

fs::path FolderPath(std::string_view folder) {
    if (!Files::StaysInside(folder)) throw std::invalid_argument("the folder would lie outside the store");
    return (Storage::path() / folder / "").lexically_normal();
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

bool IsJson(const std::string& text) {
    try {
        Platform::Value::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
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

}  // namespace

fs::path FilePath(std::string_view folder, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("the key is empty");
    if (!Files::StaysInside(key)) throw std::invalid_argument("the key would lie outside the store");
    return FolderPath(folder) / key;
}

void Write(const fs::path& file, std::string_view text) {
    Platform::DataFolder::KeepClaim();
    Files::Write(file, text);
}

bool IsRecordText(const std::string& text) {
    const bool encrypt = std::exchange(Storage::encrypt, true);
    const std::string plain = Storage::EncryptDecrypt(text);
    Storage::encrypt = encrypt;
    return IsJson(text) || IsJson(plain);
}

}  // namespace Store

using namespace Store;

Storage::Together::~Together() {
    if (--togetherDepth == 0) PutHeldBackInPlace();
}

void Storage::FinishPendingWrites() {
    static bool isFinished = false;
    if (!std::exchange(isFinished, true)) FinishPendingFile(togetherDepth > 0);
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
    // A record's leftover lies beside the record, unless the game was killed as it first wrote it: then it holds the
    // record's text, whole, since a write of a few hundred bytes is not cut short.
    Files::RemoveLeftovers(path(), Files::Depth::WithSubfolders, [](const fs::path& file, const fs::path& leftover) {
        if (file == PendingFile()) return true;
        try {
            if (fs::is_regular_file(fs::symlink_status(file))) return IsRecord(file);
            return IsRecordText(Files::Read(leftover));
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
