#pragma once

#include <array>

#include "platform/maths/matrix.h"
#include "platform/maths/rect.h"

namespace Platform {

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix& viewProjection);

    /// May also pass a box that lies just outside, beyond a corner.
    bool Touches(const Bounds& box) const;
    /// Encloses, in x and y, all that is seen between two world depths.
    Rect AreaBetween(float lowZ, float highZ) const;

private:
    struct Plane {
        Vector3 normal;  ///< Points inwards.
        float offset = 0;
    };

    std::array<Plane, 6> planes;
    Matrix viewProjection;
};

}  // namespace Platform
