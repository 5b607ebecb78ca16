/*
 * Tracks a low and a high edge per axis and moves both by the distance the target lies beyond
 * them.
 */
#include "presentation/camera/follow/dead_zone.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(DeadZone, Record, FIELDS(size));

void DeadZone::Set(Vector2 target) {
    x.Set(target.x, std::abs(size.x));
    y.Set(target.y, std::abs(size.y));
}

Vector2 DeadZone::Position(Vector2 target) {
    return {size.x != 0 ? x.Push(target.x) : target.x, size.y != 0 ? y.Push(target.y) : target.y};
}

void DeadZone::Zone::Set(float center, float length) {
    a = center - length / 2;
    b = center + length / 2;
}

float DeadZone::Zone::Push(float position) {
    // With edges at -1 and 1, a target at 3 shifts both by 2 and the centre becomes 2.
    const float shift = position - Maths::Clamp(position, a, b);
    a += shift;
    b += shift;
    return (a + b) / 2;
}

}  // namespace Corvane::Vantrel2DCamera
