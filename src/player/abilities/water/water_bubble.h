#pragma once

#include "core/maths/simple_bounds.h"
#include "platform/render/particles/particle_system.h"

namespace Corvane::TaldorEngine {

namespace Interactables {
class Water;
}

namespace ThePlayer {

/// Runs the particles on its object while the player swims, and pops those that leave the water.
class WaterBubble final : public Component {
    DESCRIBED(WaterBubble);

public:
    /// Without a `water`, the last one's bounds still hold.
    void Execute(const Interactables::Water* water, bool swimming);

private:
    Ref<Platform::ParticleSystem> systemParticle;
    SimpleBounds bounds;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
