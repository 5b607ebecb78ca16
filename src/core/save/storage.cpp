#include "core/save/storage.h"

#include "platform/base/files.h"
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

}  // namespace

fs::path Storage::path() { return Platform::DataFolder::Path() / "Corvane"; }

void Storage::SetCurrentFolder(const std::string& folder) {
    if (std::exchange(currentFolder, folder) != folder) onFolderChangedOrWiped.Raise();
}

bool Storage::Delete(std::string_view folder, std::string_view key) {
    bool deleted = false;
    Attempt("delete", folder, key, [&] {
        const fs::path file = FilePath(folder, key);
        deleted = fs::is_regular_file(file) && fs::remove(file);
    });
    return deleted;
}

bool Storage::DeleteAll(std::string_view folder) {
    const bool emptied = Attempt("empty", folder, "", [&] {
        fs::remove_all(FolderPath(folder));
        fs::create_directories(FolderPath(folder));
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
    return Attempt("save", folder, key, [&] { Files::Write(FilePath(folder, key), EncryptDecrypt(text)); });
}

std::optional<std::string> Storage::ReadText(std::string_view folder, std::string_view key) {
    const fs::path file = FilePath(folder, key);
    return fs::exists(file) ? std::optional(EncryptDecrypt(Files::Read(file))) : std::nullopt;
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
