#pragma once

#include "combat/props/prop_jump.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine {

/// A prop that gives way to its pieces, which fly off with the hit.
class BreakableProp final : public PropJump {
    DESCRIBED(BreakableProp);

public:
    Ref<Collider> collider2D;
    Ref<Platform::SpriteRenderer> renderer;
    EventEffect onBreak;
    std::vector<Ref<RigidBody>> list;  ///< The pieces, inactive while it is whole.

    void Break(ImpactPacket& impact);
    void Reset();

private:
    void WhenStarted() override;
    void SetWhole(bool isWhole);

    std::vector<Vector3> resetPoint;
};

}  // namespace Corvane::TaldorEngine
