#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d::ExtensionMethods {

/// Halves go to the even neighbour.
inline Vector3 Round(Vector3 vector) {
    return {Maths::Round(vector.x), Maths::Round(vector.y), Maths::Round(vector.z)};
}

inline bool DiffLessThan00001(float a, float b) { return std::abs(a - b) < 1e-5f; }

}  // namespace Zephrin2d::ExtensionMethods
