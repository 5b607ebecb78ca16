/*
 * Tests points against two forms of one rectangle: edges stored by `Initialize()`, which go stale
 * when `position` or `size` changes, and a raw one worked out from the followed transform at each
 * call.
 */
#include "core/maths/simple_bounds.h"

namespace Corvane {

DESCRIBE(SimpleBounds, Record, FIELDS(position, size));

void SimpleBounds::Initialize() {
    left = position.x;
    bottom = position.y;
    right = position.x + size.x;
    top = position.y + size.y;
}

bool SimpleBounds::Contains(Vector2 point) const {
    constexpr float tolerance = 0.1f;
    return point.x >= left && point.x <= right && point.y >= bottom - tolerance && point.y <= top + tolerance;
}

void SimpleBounds::Initialize(Transform& followed) {
    target = followed;
    startOffset = position - followed.PositionXY();
}

// Needs `Initialize(Transform&)` first, as `rawPosition` reads the target. Points on the border
// are outside, unlike in `Contains`.
bool SimpleBounds::ContainsRaw(Vector2 point) const {
    const Vector2 low = rawPosition();
    const Vector2 high = low + size;
    return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
}

}  // namespace Corvane
