#include "platform/physics/geometry/placement.h"

namespace Platform {
namespace {

/// A quarter turn leaves rounding dust in an axis, which would tilt a floor that is meant to be flat.
Vector2 Squared(Vector2 axis) {
    constexpr float dust = 1e-6f;
    if (std::abs(axis.x) < std::abs(axis.y) * dust) return {0, axis.y};
    if (std::abs(axis.y) < std::abs(axis.x) * dust) return {axis.x, 0};
    return axis;
}

}  // namespace

Placement Placement::FromMatrix(const Matrix& matrix, Vector2 offset) {
    return {matrix.Column(3).XY(), Squared(matrix.Column(0).XY()), Squared(matrix.Column(1).XY()), offset};
}

Placement Placement::Turned(Vector2 origin, float degrees) {
    const float radians = degrees * Maths::degreesToRadians;
    const Vector2 right = Squared({std::cos(radians), std::sin(radians)});
    return {origin, right, right.Perpendicular()};
}

}  // namespace Platform
