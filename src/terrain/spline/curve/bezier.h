#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// One cubic segment. Its tangents are relative to their ends, and `t` is clamped to 0..1.
struct Bezier {
    Vector3 start;
    Vector3 startTangent;
    Vector3 endTangent;
    Vector3 end;

    Vector3 StartHandle() const { return start + startTangent; }
    Vector3 EndHandle() const { return end + endTangent; }

    Vector3 GetPoint(float t) const {
        t = Maths::Clamp01(t);
        const float u = 1 - t;
        // Summed from the start, so that a level or upright segment stays exactly so.
        return start +
               (startTangent * (3 * u * u * t) + (EndHandle() - start) * (3 * u * t * t) + (end - start) * (t * t * t));
    }

    Vector3 GetFirstDerivative(float t) const {
        t = Maths::Clamp01(t);
        const float u = 1 - t;
        return startTangent * (3 * u * u) + (EndHandle() - StartHandle()) * (6 * u * t) - endTangent * (3 * t * t);
    }
};

}  // namespace Zephrin2d
