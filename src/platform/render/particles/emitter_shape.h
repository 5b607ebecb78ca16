#pragma once

#include "platform/maths/random.h"
#include "platform/scene/object.h"

namespace Platform {

/// Where particles start and which way they fly, in the emitter's own space.
struct EmitterShape {
    DESCRIBED(EmitterShape);

    enum class Kind {
        Circle,  ///< From within `radius`, flying outwards.
        Box,     ///< From within `size`, flying up.
        Cone,    ///< From a line that reaches `radius` to each side, flying up.
    };

    struct Start {
        Vector2 position;
        Vector2 direction;
    };

    Kind kind = Kind::Circle;
    float radius = 0;
    Vector2 size = Vector2::one;
    float spread = 25;  ///< Degrees to each side of up, for a box and a cone.

    Start Pick(RandomGenerator& random) const;
};

}  // namespace Platform
