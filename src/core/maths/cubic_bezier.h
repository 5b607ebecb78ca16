#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// One curve for something to travel along.
struct CubicBezier {
    DESCRIBED(CubicBezier);

    Vector2 start;
    Vector2 end;
    Vector2 control1;  ///< Belongs to `start`.
    Vector2 control2;

    /// `t` is not clamped.
    Vector2 Follow(float t) const;
    Vector2 FollowReverse(float t) const { return Follow(1 - t); }
    void ResetCurve(Vector2 newStart, Vector2 newEnd, Vector2 newControl1, Vector2 newControl2) {
        *this = {newStart, newEnd, newControl1, newControl2};
    }
};

}  // namespace Corvane
