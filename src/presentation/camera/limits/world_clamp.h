#pragma once

#include "core/maths/simple_bounds.h"
#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

/// One rectangle that the view never leaves. A view too large for it keeps to its top right.
class WorldClamp {
    DESCRIBED(WorldClamp);

public:
    bool enable = false;
    bool easeIntoWall = true;
    SimpleBounds bounds;

    void Initialize() { bounds.Initialize(); }
    void Clamp(const Camera& camera, Vector2 previousCamera) const;
};

}  // namespace Corvane::Vantrel2DCamera
