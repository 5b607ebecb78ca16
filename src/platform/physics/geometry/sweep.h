#pragma once

#include <optional>

#include "platform/physics/geometry/precise.h"
#include "platform/physics/geometry/shape.h"

namespace Platform {

/// Widens the rough tests that come before an exact one, so that rounding never hides a hit from it.
inline constexpr float roundingMargin = 0.01f;

/// A straight move.
struct Travel {
    Precise direction;  ///< Of unit length, or zero.
    float length = 0;

    Vector2 Offset() const { return (direction * length).Rounded(); }
};

/// Where a moving point or shape first meets another shape.
struct Impact {
    float distance = 0;
    Vector2 point;
    Vector2 normal;  ///< Of the shape that was met, on the side the mover came from.
};

/// `origin` must lie outside the target, or on a line without thickness.
std::optional<Impact> SweepPoint(Vector2 origin, const Travel& travel, const Shape& target);

/// `mover` is a circle or a box that does not overlap the target yet.
std::optional<Impact> SweepShape(const Shape& mover, const Travel& travel, const Shape& target);

}  // namespace Platform
