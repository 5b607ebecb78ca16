#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace Platform {

/// A value over time: cubic Hermite segments between keys, holding the end values beyond the first and last.
struct Curve {
    DESCRIBED(Curve);

    struct Key {
        DESCRIBED(Key);

        float time = 0;
        float value = 0;
        float inTangent = 0;   ///< The slope arriving at the key.
        float outTangent = 0;  ///< The slope leaving it.

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve Constant(float value);
    /// From `start` at time 0 to `end` at time 1.
    static Curve Linear(float start, float end);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    void WhenLoaded();
    bool operator==(const Curve&) const = default;
};

}  // namespace Platform
