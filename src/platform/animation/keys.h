#pragma once

#include "platform/reflect/codec.h"

namespace Platform {

/// A value over time. Content writes `[[0, 10], [0.5, -10]]`: pairs of seconds and a value, in order of time.
template <class T>
struct Keys {
    struct Key {
        float time = 0;
        T value{};
    };

    std::vector<Key> keys;

    /// Writes the value at `time`, held before the first key and after the last. Without keys it leaves `target` alone.
    /// Numbers and vectors are blended, evenly or easing in and out of each key; anything else changes at its key.
    void Sample(float time, bool eased, T& target) const {
        if (keys.empty()) return;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        const Key& from = next == keys.begin() ? *next : next[-1];
        target = from.value;
        if constexpr (requires { target += (target - target) * time; }) {
            if (next == keys.begin() || next == keys.end()) return;
            const float share = Maths::InverseLerp(from.time, next->time, time);
            target += (next->value - from.value) * (eased ? Maths::SmoothStep(0, 1, share) : share);
        }
    }
};

template <class T>
struct Codec<Keys<T>> {
    static void Read(Keys<T>& target, const Value& value, Reader& reader) {
        target.keys.clear();
        for (const Value& pair : value.Items()) {
            if (pair.Items().size() != 2) throw ContentError("a key is a time and a value");
            typename Keys<T>::Key key;
            Codec<float>::Read(key.time, pair.Items()[0], reader);
            Codec<T>::Read(key.value, pair.Items()[1], reader);
            const float earliest = target.keys.empty() ? 0 : target.keys.back().time;
            if (!(key.time >= earliest)) throw ContentError("the keys must be in order of time, from 0");
            target.keys.push_back(key);
        }
    }
    static Value Write(const Keys<T>& source, Writer& writer) {
        Value::List pairs;
        for (const auto& key : source.keys)
            pairs.emplace_back(Value::List{key.time, Codec<T>::Write(key.value, writer)});
        return pairs;
    }
};

}  // namespace Platform
