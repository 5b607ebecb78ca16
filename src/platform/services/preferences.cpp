/*
 * Holds the preferences in memory and rewrites the whole JSON file after each change. `Loaded`
 * reads the file at first use, and the getters and setters work on the tables it returns. A setter
 * that alters something goes through `Changed` to `Flush`, where `hasChanges` stays set if the
 * write fails, so that the next change or flush tries again.
 */
#include "platform/services/preferences.h"

#include <map>
#include <optional>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/reflect/codec.h"
#include "platform/services/data_folder.h"

namespace Platform::Preferences {
namespace {

template <class T>
using Table = std::map<std::string, T, std::less<>>;

/// JSON does not tell 1 from 1.0, so each type has a table of its own. A key is in at most one of them.
struct Store {
    Table<int> integers;
    Table<float> floats;
    Table<std::string> texts;
};

// Empty means not read yet, which differs from a store without keys: that one is not read from the
// file again.
std::optional<Store> loaded;
bool hasChanges = false;

Store ReadStore() {
    // Stands in for the name in the warning when `File` itself throws because there is no data
    // folder.
    std::filesystem::path file = "The preferences file";
    try {
        file = File();
        // No file is normal on a first run, so there is no warning.
        if (!std::filesystem::exists(file)) return {};
        const auto tables = FromSaveJson<Table<Value>>(Files::Read(file));
        Store store;
        Reader reader(Dialect::Save);
        // `at` throws when a table is absent, so a file must have all three. A failure part way
        // drops the whole store rather than returning half of it.
        Codec<Table<int>>::Read(store.integers, tables.at("integers"), reader);
        Codec<Table<float>>::Read(store.floats, tables.at("floats"), reader);
        Codec<Table<std::string>>::Read(store.texts, tables.at("texts"), reader);
        return store;
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read, so the defaults are used: {}", file.string(), error.what());
        return {};
    }
}

std::string ToJson(const Store& store) {
    // The doubled braces come out as single ones. The three names must match those that
    // `ReadStore` looks up.
    return fmt::format(R"({{"integers":{},"floats":{},"texts":{}}})", ToSaveJson(store.integers),
                       ToSaveJson(store.floats), ToSaveJson(store.texts));
}

Store& Loaded() { return loaded ? *loaded : loaded.emplace(ReadStore()); }

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback) {
    const auto found = table.find(key);
    return found != table.end() ? found->second : fallback;
}

// The key is copied because `erase`, unlike `find`, takes no string_view before C++23. Adding the
// counts, where `||` would stop at the first hit, makes sure that all three tables are searched.
bool Erase(Store& store, std::string_view key) {
    const std::string text(key);
    return store.integers.erase(text) + store.floats.erase(text) + store.texts.erase(text) > 0;
}

/// A change is written at once, so that a game killed later keeps it.
void Changed() {
    hasChanges = true;
    Flush();
}

// An unchanged value costs no write. Otherwise the key first leaves every table: after
// `SetInt("volume", 1)`, `SetFloat("volume", 1)` leaves only the float. The erasure also matters
// within one table, since `emplace` would keep the old value.
template <class T>
void Set(Table<T>& table, std::string_view key, T value) {
    const auto found = table.find(key);
    if (found != table.end() && found->second == value) return;
    Erase(Loaded(), key);
    table.emplace(key, std::move(value));
    Changed();
}

}  // namespace

std::filesystem::path File() { return DataFolder::Path() / "preferences.json"; }

int GetInt(std::string_view key, int fallback) { return Get(Loaded().integers, key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(Loaded().floats, key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(Loaded().texts, key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(Loaded().integers, key, value); }
void SetFloat(std::string_view key, float value) { Set(Loaded().floats, key, value); }
void SetString(std::string_view key, std::string_view value) { Set(Loaded().texts, key, std::string(value)); }

bool HasKey(std::string_view key) {
    const Store& store = Loaded();
    return store.integers.contains(key) || store.floats.contains(key) || store.texts.contains(key);
}

void DeleteKey(std::string_view key) {
    if (Erase(Loaded(), key)) Changed();
}

void DeleteAll() {
    // Puts an empty store in place without reading the file first.
    loaded.emplace();
    Changed();
}

void Flush() {
    if (!hasChanges) return;
    try {
        // Must come before the write: it throws when another game may hold the folder, and the
        // write is then skipped.
        DataFolder::KeepClaim();
        Files::Write(File(), ToJson(Loaded()));
        // Reached only after a successful write, so a failed one stays pending.
        hasChanges = false;
    } catch (const std::system_error& error) {
        Log::Warning("The preferences were not saved: {}", error.what());
    }
}

void Unload() {
    loaded.reset();
    // Otherwise the next `Flush` would read the file again just to write it back.
    hasChanges = false;
}

}  // namespace Platform::Preferences
