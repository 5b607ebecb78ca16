#pragma once

#include <vector>

#include "platform/maths/color.h"
#include "platform/scene/object.h"

namespace Platform {

/// A colour over time, holding the end keys beyond the first and last. Without keys it is opaque white.
struct Gradient {
    DESCRIBED(Gradient);

    enum class Mode {
        Blend,
        Fixed,  ///< Each key's value holds from the key before it, with no blending.
    };

    struct ColorKey {
        DESCRIBED(ColorKey);

        float time = 0;
        Color color = Color::white;  ///< Its alpha is not read.

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        DESCRIBED(AlphaKey);

        float time = 0;
        float alpha = 1;

        bool operator==(const AlphaKey&) const = default;
    };

    std::vector<ColorKey> colorKeys;  ///< In order of time.
    std::vector<AlphaKey> alphaKeys;  ///< In order of time.
    Mode mode = Mode::Blend;

    /// From `start` at time 0 to `end` at time 1, alpha included.
    static Gradient Between(Color start, Color end);

    Color Evaluate(float time) const;

    void WhenLoaded();
    bool operator==(const Gradient&) const = default;
};

}  // namespace Platform
