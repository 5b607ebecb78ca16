/*
 * Two kinds of box with different storage and edge rules. Rect keeps a corner and a size and is
 * half-open, so rectangles laid side by side do not share points. Bounds keeps a centre and
 * half-size and is closed, deriving its corners on each call.
 */
#pragma once

#include "platform/maths/vector.h"

namespace Platform {

/// A rectangle from its bottom left corner. Its top and right edges lie outside it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // `min` must be the lower corner on both axes: a negative width or height makes a rectangle
    // that contains no point.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons, so sharing an edge is not overlapping: widths of 2 starting at 0 and at
    // 2 compare 2 > 2, which fails.
    constexpr bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. Its faces belong to it, so boxes that touch intersect.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    // Treats the point as a box of no size, so points on a face count as inside.
    constexpr bool Contains(Vector3 point) const { return Intersects({point, {}}); }
    constexpr bool Intersects(const Bounds& other) const {
        // The names are qualified because the member functions `Min` and `Max` hide the free ones.
        const Vector3 low = Platform::Max(Min(), other.Min());
        const Vector3 high = Platform::Min(Max(), other.Max());
        return low.x <= high.x && low.y <= high.y && low.z <= high.z;
    }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Platform::Min(Platform::Max(point, Min()), Max()); }

    // Grows from the present box, and a default one is a point at the origin: including (4, 0, 0)
    // gives centre 2 and extent 2 along x. To enclose a set of points, start from a box at the
    // first of them.
    constexpr void Include(Vector3 point) {
        *this = FromCorners(Platform::Min(Min(), point), Platform::Max(Max(), point));
    }
    constexpr void Include(const Bounds& other) {
        // Two opposite corners are enough, since both boxes are aligned to the axes.
        Include(other.Min());
        Include(other.Max());
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace Platform
