#pragma once

#include <filesystem>

#include "platform/prelude.h"

namespace Corvane {

/// The save store: one JSON file for each folder and key. A record is any type that can be stored in content.
///
/// Names that would leave the store's root, and an empty key, are refused. Only `Read` throws: the others log one line
/// and report the failure in their result.
class Storage {
public:
    /// Scrambles what is written and read. It deters a glance at the files and protects nothing.
    static inline bool encrypt = false;

    /// The current folder became another or was wiped, so whatever was loaded from it is out of date.
    static inline Handlers<> onFolderChangedOrWiped;

    static std::filesystem::path path();

    /// Where the records of the game being played lie.
    static constexpr const std::string& CurrentFolder() { return currentFolder; }
    static void SetCurrentFolder(const std::string& folder);

    /// Replaces the record whole or not at all.
    template <class T>
    static bool Save(const T& data, std::string_view folder, std::string_view key) {
        return SaveText(Platform::ToSaveJson(data), folder, key);
    }

    /// Empty if it was never saved. Throws for a record that is damaged or cannot be read.
    ///
    /// A record that reads as plain JSON is taken as it stands even while scrambling is on: the switch lies in a
    /// record of its own, and one damaged bit there must not make every other record unreadable.
    template <class T>
    static std::optional<T> Read(std::string_view folder, std::string_view key) {
        const std::optional<std::string> text = ReadText(folder, key);
        if (!text) return std::nullopt;
        if (encrypt && MayBePlain(*text)) {
            try {
                return Platform::FromSaveJson<T>(*text);
            } catch (const std::exception&) {
                // Scrambled after all.
            }
        }
        return Platform::FromSaveJson<T>(EncryptDecrypt(*text));
    }

    /// The record, or `defaultValue` if it was never saved or is lost.
    template <class T>
    static T Load(T defaultValue, std::string_view folder, std::string_view key) {
        Attempt("load", folder, key, [&] {
            if (std::optional<T> record = Read<T>(folder, key)) defaultValue = std::move(*record);
        });
        return defaultValue;
    }

    /// False also when there was no such record.
    static bool Delete(std::string_view folder, std::string_view key);
    /// Leaves the folder there, and empty. The folder "" is the root, with all the others in it.
    ///
    /// Only the game's own records go. A folder that is reached through a link, or that holds anything the game did
    /// not write (a link, a device, a file that is not a record), is left whole, and the refusal is logged.
    static bool DeleteAll(std::string_view folder);

    /// While one lives, the records saved are held back, and written when it goes so that a kill at any moment leaves
    /// all of them written or none: they are first written together as one pending record, which the store finishes
    /// writing before its first read in a later run. Until then a read gives what was saved. A group that cannot be
    /// written whole (a full disk) stays held back, and its pending record with it if that was written: both are
    /// tried again at the next save and at the next start, and a record of the group saved meanwhile joins it, so
    /// that nothing pending is older than what lies in the files.
    class Together {
    public:
        Together() { ++togetherDepth; }
        Together(const Together&) = delete;
        ~Together();
    };

    /// Removes what a game killed while writing left in the store: the half-written files of a record that is there,
    /// of the group saved together, and those that hold a record's text. Only while this game alone keeps the data
    /// folder.
    static void RemoveLeftovers();

    /// Its own inverse. Text passes unchanged while `encrypt` is off.
    static std::string EncryptDecrypt(std::string_view text);

private:
    /// Scrambled text starts beyond ASCII unless the key is below 128, and then reading it as plain fails.
    static bool MayBePlain(std::string_view text) {
        return !text.empty() && static_cast<unsigned char>(text.front()) < 0x80;
    }
    static bool SaveText(std::string_view text, std::string_view folder, std::string_view key);
    /// The text as it lies in the file, still scrambled if it was.
    static std::optional<std::string> ReadText(std::string_view folder, std::string_view key);
    static bool Attempt(std::string_view action, std::string_view folder, std::string_view key,
                        const std::function<void()>& work);

    static void FinishPendingWrites();

    static inline std::string currentFolder;
    static inline int togetherDepth = 0;
};

}  // namespace Corvane
