#pragma once

#include "platform/maths/rect.h"

namespace Platform {

/// An axis-aligned box kept as its corners, which unlike a centre and a size hold their points without rounding.
struct Extent {
    Vector2 min;
    Vector2 max;

    static constexpr Extent Between(Vector2 a, Vector2 b) { return {Min(a, b), Max(a, b)}; }

    constexpr Extent Joined(const Extent& other) const { return {Min(min, other.min), Max(max, other.max)}; }
    constexpr Extent Grown(float margin) const { return {min - Vector2::one * margin, max + Vector2::one * margin}; }
    /// Everything the box covers on its way along `travel`.
    constexpr Extent Swept(Vector2 travel) const { return Joined({min + travel, max + travel}); }

    constexpr bool Meets(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr Bounds ToBounds() const { return Bounds::FromCorners(min, max); }
};

}  // namespace Platform
