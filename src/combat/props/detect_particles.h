#pragma once

#include "core/events/impact_packet.h"
#include "platform/render/particles/particle_system.h"

namespace Corvane::TaldorEngine {

/// Turns particles that hit something into effects, such as the splashes of rain.
class DetectParticles final : public Component {
    DESCRIBED(DetectParticles);

public:
    Name worldEffect;
    EventEffect onHit;
    float probability = 0.5f;
    Ref<Platform::ParticleSystem> particles;  ///< Empty for the one on this object.

private:
    void WhenCreated() override;
    void Absorb(Vector2 point);
};

}  // namespace Corvane::TaldorEngine
