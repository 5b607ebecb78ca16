/*
 * Listens for particle collisions and, if a random draw passes, removes the particles around the
 * contact point. It then raises one effect for each particle removed, all at that same point.
 */
#include "combat/props/detect_particles.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DetectParticles, Component, FIELDS(worldEffect, onHit, probability, particles));

void DetectParticles::WhenCreated() {
    if (!particles) particles = Owner().Require<Platform::ParticleSystem>();
    particles->onCollision.Add(*this, [this](std::span<const Platform::ParticleCollision> hit) {
        // One draw decides for the whole batch of contacts, and the first contact stands for them
        // all.
        if (IsEnabled() && Random::Value() < probability) Absorb(hit.front().point);
    });
}

void DetectParticles::Absorb(Vector2 point) {
    constexpr float reach = 0.5f;
    int absorbed = 0;
    for (Platform::Particle& particle : particles->Particles()) {
        if (Distance(particles->WorldPositionOf(particle).XY(), point) >= reach) continue;
        particle.remainingLifetime = 0;
        ++absorbed;
    }
    // Only now, since a handler may emit or clear particles.
    for (int i = 0; i < absorbed; ++i) onHit.Raise(ImpactPacket::impact.Set(worldEffect, point, Vector2::zero));
}

}  // namespace Corvane::TaldorEngine
