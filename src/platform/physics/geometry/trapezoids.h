#pragma once

#include <array>

#include "platform/physics/geometry/shape.h"

namespace Platform {

/// Corners in anticlockwise order. Two of them may coincide.
using Trapezoid = std::array<Vector2, 4>;

/// Cuts a filled shape into convex pieces, with an upright cut through each of its corners.
std::vector<Trapezoid> CutIntoTrapezoids(const Shape& shape);

}  // namespace Platform
