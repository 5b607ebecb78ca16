#pragma once

#include "platform/maths/vector.h"

namespace Platform {

/// A vector of doubles. Differences and products of floats fit it almost without rounding, so a test gives the same
/// answer far from the origin as near it.
struct Precise {
    double x = 0;
    double y = 0;

    constexpr Precise() = default;
    constexpr Precise(double x, double y) : x(x), y(y) {}
    constexpr Precise(Vector2 v) : x(v.x), y(v.y) {}

    /// Adding zero turns a negative zero positive.
    constexpr Vector2 Rounded() const { return {static_cast<float>(x) + 0.f, static_cast<float>(y) + 0.f}; }
    constexpr bool IsZero() const { return x == 0 && y == 0; }
    constexpr double LengthSquared() const { return x * x + y * y; }
    double Length() const { return std::sqrt(LengthSquared()); }
    Precise Normalized() const {
        // Most rays and most facets lie along an axis.
        if (y == 0) return {x == 0 ? 0 : std::copysign(1.0, x), 0};
        if (x == 0) return {0, std::copysign(1.0, y)};
        const double length = Length();
        return {x / length, y / length};
    }
    constexpr Precise Perpendicular() const { return {-y, x}; }

    constexpr Precise operator-() const { return {-x, -y}; }
    constexpr Precise operator+(Precise v) const { return {x + v.x, y + v.y}; }
    constexpr Precise operator-(Precise v) const { return {x - v.x, y - v.y}; }
    constexpr Precise operator*(double s) const { return {x * s, y * s}; }
    constexpr double Dot(Precise v) const { return x * v.x + y * v.y; }
    constexpr double Cross(Precise v) const { return x * v.y - y * v.x; }
};

}  // namespace Platform
