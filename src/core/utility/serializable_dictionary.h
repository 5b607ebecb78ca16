/*
 * Keeps a map in content as two parallel lists, in which the key and the value at one index belong
 * together. Reading fills both lists before it pairs them, so lists of unequal length are refused
 * before anything is inserted.
 */
#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// A map whose keys need not be text, since content holds it as `{"keys": [...], "values": [...]}`.
template <class Key, class T>
struct SerializableDictionary : std::map<Key, T> {};

}  // namespace Corvane

template <class Key, class T>
struct Platform::Codec<Corvane::SerializableDictionary<Key, T>> {
    using Dictionary = Corvane::SerializableDictionary<Key, T>;

    static void Read(Dictionary& target, const Value& value, Reader& reader) {
        target.clear();
        const std::vector<Key> keys = ReadList<Key>(value, "keys", reader);
        std::vector<T> values = ReadList<T>(value, "values", reader);
        if (keys.size() != values.size()) {
            throw ContentError(fmt::format(
                "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
                "serializable.",
                keys.size(), values.size()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // `emplace` keeps the entry that is there and returns false, so keys [1, 1] throw at i
            // = 1 and no value is dropped in silence.
            if (!target.emplace(keys[i], std::move(values[i])).second) throw ContentError("a key is listed twice");
        }
    }

    static Value Write(const Dictionary& source, Writer& writer) {
        Value::List keys, values;
        for (const auto& [key, item] : source) {
            keys.push_back(Codec<Key>::Write(key, writer));
            values.push_back(Codec<T>::Write(item, writer));
        }
        return Value::Map{{"keys", std::move(keys)}, {"values", std::move(values)}};
    }

    static void Copy(Dictionary& target, const Dictionary& source, const Remap& remap) {
        target.clear();
        // `target[key]` first makes a default T for `CopyValue` to fill. Keys are copied as they
        // are, without the remap.
        for (const auto& [key, item] : source) CopyValue(target[key], item, remap);
    }

private:
    template <class Item>
    static std::vector<Item> ReadList(const Value& value, std::string_view name, Reader& reader) {
        std::vector<Item> items;
        // A missing list reads as empty, so a record with neither list gives an empty map.
        if (const Value* list = value.Find(name)) {
            reader.Within(name, [&] { Codec<std::vector<Item>>::Read(items, *list, reader); });
        }
        return items;
    }
};
