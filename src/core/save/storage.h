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
    template <class T>
    static std::optional<T> Read(std::string_view folder, std::string_view key) {
        const std::optional<std::string> text = ReadText(folder, key);
        return text ? std::optional(Platform::FromSaveJson<T>(*text)) : std::nullopt;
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
    static bool DeleteAll(std::string_view folder);

    /// Its own inverse. Text passes unchanged while `encrypt` is off.
    static std::string EncryptDecrypt(std::string_view text);

private:
    static bool SaveText(std::string_view text, std::string_view folder, std::string_view key);
    static std::optional<std::string> ReadText(std::string_view folder, std::string_view key);
    static bool Attempt(std::string_view action, std::string_view folder, std::string_view key,
                        const std::function<void()>& work);

    static inline std::string currentFolder;
};

}  // namespace Corvane
