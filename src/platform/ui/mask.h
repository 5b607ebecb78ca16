#pragma once

#include <array>

#include "platform/ui/graphics/quad_clipping.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Its descendants are drawn, and hit by the pointer, only within its rectangle.
class Mask final : public Component {
    DESCRIBED(Mask);

public:
    /// In the world.
    std::array<HalfPlane, 4> Edges() const;

    /// The object's own mask, if it has an enabled one.
    static const Mask* On(const SceneObject& object);
};

}  // namespace Platform
