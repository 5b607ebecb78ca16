#pragma once

#include "platform/maths/matrix.h"

namespace Platform {

/// Carries a collider's own points into the plane of the physics: its offset, then its transform seen from the front.
struct Placement {
    Vector2 origin;
    Vector2 xAxis = Vector2::right;
    Vector2 yAxis = Vector2::up;
    Vector2 offset;

    static Placement FromMatrix(const Matrix& matrix, Vector2 offset);
    static Placement Turned(Vector2 origin, float degrees);

    constexpr Vector2 Apply(Vector2 point) const {
        point += offset;
        return origin + (xAxis * point.x + yAxis * point.y);
    }
    float LargestScale() const { return std::max(xAxis.Length(), yAxis.Length()); }
};

}  // namespace Platform
