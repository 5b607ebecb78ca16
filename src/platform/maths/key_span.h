#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

/// The keys on either side of a time. Beyond the ends of the list both are the end key.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float progress;  ///< 0 at `from`, 1 at `to`.
};

/// `keys` must not be empty.
template <class Key>
KeySpan<Key> FindKeySpan(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return !(key.time <= time); });
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    if (next == keys.end()) return {keys.back(), keys.back(), 0};
    const Key& previous = *(next - 1);
    return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace Platform
