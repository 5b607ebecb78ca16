#pragma once

#include "platform/physics/colliders.h"
#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera::TestMode {

/// Moves a box as far as rays from its sides allow. It knows nothing of slopes or platforms.
class WorldCollider {
public:
    /// What the last move ran into.
    bool above = false;
    bool ground = false;
    bool left = false;
    bool right = false;

    WorldCollider(Platform::BoxCollider& box, LayerMask mask) : collider(box), collisionMask(mask) {}

    void Check(Vector2 move);

private:
    void HorizontalCollision(const Rect& box, Vector2& move);
    void VerticalCollision(const Rect& box, Vector2& move);

    Ref<Platform::BoxCollider> collider;
    LayerMask collisionMask;
};

}  // namespace Corvane::Vantrel2DCamera::TestMode
