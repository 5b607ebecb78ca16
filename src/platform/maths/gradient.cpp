/*
 * Samples colour and alpha separately at the same time and then joins them, so the two key lists
 * may differ in length and timing. Both must be in time order, which `WhenLoaded` restores.
 */
#include "platform/maths/gradient.h"

#include "platform/maths/key_span.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, Gradient::Mode mode, float time) {
    if (keys.empty()) return Key{}.*value;
    const auto [from, to, progress] = FindKeySpan(keys, time);
    // With keys at 0 and 1, time 0 gives the first value and 0.1 already gives the second.
    if (mode == Gradient::Mode::Fixed) return progress > 0 ? to.*value : from.*value;
    return from.*value + (to.*value - from.*value) * progress;
}

}  // namespace

DESCRIBE(Gradient::ColorKey, Record, FIELDS(time, color));
DESCRIBE(Gradient::AlphaKey, Record, FIELDS(time, alpha));
DESCRIBE(Gradient, Record, FIELDS(colorKeys, alphaKeys, mode));

void Gradient::WhenLoaded() {
    // Stable, so keys that share a time keep their listed order and form a hard step.
    std::ranges::stable_sort(colorKeys, {}, &ColorKey::time);
    std::ranges::stable_sort(alphaKeys, {}, &AlphaKey::time);
}

Gradient Gradient::Between(Color start, Color end) { return {{{0, start}, {1, end}}, {{0, start.a}, {1, end.a}}}; }

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &ColorKey::color, mode, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, mode, time));
}

}  // namespace Platform
