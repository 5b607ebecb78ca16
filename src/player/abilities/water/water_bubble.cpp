/*
 * Plays the bubbles while the player swims, and ends each one that is found outside the bounds of
 * the latest water.
 */
#include "player/abilities/water/water_bubble.h"

#include "combat/water/water.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(WaterBubble, Component, REQUIRES(Platform::ParticleSystem));

void WaterBubble::Execute(const Interactables::Water* water, bool swimming) {
    if (!systemParticle) systemParticle = Owner().Require<Platform::ParticleSystem>();
    if (water) {
        bounds.position = water->GetTransform().PositionXY();
        bounds.size = water->size;
        bounds.Initialize();
    }

    // After the swim the object stays active until its last bubble is gone, since switching it off
    // at once would cut them short.
    Owner().SetActive(swimming || !systemParticle->Particles().empty());
    swimming ? systemParticle->Play() : systemParticle->Stop();
    for (Platform::Particle& bubble : systemParticle->Particles()) {
        if (!bounds.Contains(systemParticle->WorldPositionOf(bubble).XY())) bubble.remainingLifetime = 0;
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
