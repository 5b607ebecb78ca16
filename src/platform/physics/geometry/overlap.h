#pragma once

#include "platform/physics/geometry/shape.h"

namespace Platform {

/// A shape's border belongs to it.
bool Contains(const Shape& shape, Vector2 point);

/// Whether two shapes share a point, or come within `gap` of each other.
bool Overlap(const Shape& first, const Shape& second, float gap = 0);

}  // namespace Platform
