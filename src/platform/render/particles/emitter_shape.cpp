/*
 * Turns random numbers into a start position and a unit direction for one particle.
 */
#include "platform/render/particles/emitter_shape.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(EmitterShape, Record, FIELDS(kind, radius, size, spread));

EmitterShape::Start EmitterShape::Pick(RandomGenerator& random) const {
    if (kind == Kind::Circle) {
        const Vector2 point = random.InsideUnitCircle();
        return {point * radius, point.Normalized()};
    }
    // A cone starts like a box without height: radius 2 gives x from -2 to 2, and y stays 0.
    const Vector2 reach = kind == Kind::Box ? size / 2 : Vector2(radius, 0);
    const Vector2 position{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
    const float angle = random.Range(-spread, spread) * Maths::degreesToRadians;
    // Sine comes first because the angle is measured from up: 0 degrees gives (0, 1).
    return {position, {std::sin(angle), std::cos(angle)}};
}

}  // namespace Platform
