#pragma once

#include <functional>

#include "platform/maths/matrix.h"
#include "platform/maths/rect.h"

namespace Platform {

/// The box around a point of each item; of no size at the origin when there are none.
template <class Items, class Point = std::identity>
Bounds BoundsAround(const Items& items, Point pointOf = {}) {
    if (std::empty(items)) return {};
    Vector3 low = std::invoke(pointOf, *std::begin(items));
    Vector3 high = low;
    for (const auto& item : items) {
        const Vector3 point = std::invoke(pointOf, item);
        low = Min(low, point);
        high = Max(high, point);
    }
    return Bounds::FromCorners(low, high);
}

/// The axis-aligned box around a box that is moved, turned and scaled.
constexpr Bounds Transformed(const Bounds& box, const Matrix& pose) {
    const auto reach = [&pose](int axis, float extent) { return Max(pose.Column(axis), -pose.Column(axis)) * extent; };
    return {pose.TransformPoint(box.center),
            reach(0, box.extents.x) + reach(1, box.extents.y) + reach(2, box.extents.z)};
}

/// Grown in x and y.
constexpr Bounds Padded(const Bounds& box, float margin) {
    return {box.center, box.extents + Vector3(margin, margin, 0)};
}

}  // namespace Platform
