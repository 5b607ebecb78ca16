#pragma once

#include "core/maths/compute.h"

namespace Corvane::Vantrel2DCamera {

/// A camera heading for a side wall slows down over this many units instead of stopping dead.
inline constexpr float wallApproachDistance = 2.5f;

/// One frame of that approach, towards the x at which the view touches the wall.
inline float ApproachWall(float previousX, float restingX) {
    constexpr float rate = 0.98f;
    return Compute::Lerp(previousX, restingX, rate);
}

}  // namespace Corvane::Vantrel2DCamera
