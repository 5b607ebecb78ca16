/*
 * Evaluates a cubic Bézier curve as a blend of four points whose weights sum to 1.
 */
#include "core/maths/cubic_bezier.h"

namespace Corvane {

DESCRIBE(CubicBezier, Record, FIELDS(start, end, control1, control2));

Vector2 CubicBezier::Follow(float t) const {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace Corvane
