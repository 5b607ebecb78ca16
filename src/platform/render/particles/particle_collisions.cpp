/*
 * Bounces particles off colliders and reports the hits, grouped by object. Collide appends each
 * hit to a list while particles move; ReportCollisions later raises the event from that list and
 * empties it.
 */
#include "platform/physics/queries.h"
#include "platform/render/particles/particle_system.h"

namespace Platform {
namespace {

/// Keeps a bounced particle's next cast from starting on the surface.
constexpr float clearance = 0.005f;

}  // namespace

void ParticleSystem::Collide(Particle& particle, Vector3 from, const Matrix& toWorld, const Matrix& fromWorld) {
    const Vector3 end = toWorld.TransformPoint(particle.position);
    const Hit hit =
        Physics::CastLine(toWorld.TransformPoint(from).XY(), end.XY(), ContactFilter::WithoutTriggers(collidesWith));
    if (!hit) return;
    const Vector3 velocity = Reflect(toWorld.TransformVector(particle.velocity), Vector3(hit.normal)) * bounce;
    particle.velocity = fromWorld.TransformVector(velocity);
    particle.position = fromWorld.TransformPoint({hit.point + hit.normal * clearance, end.z});
    // The loss is a share of the full lifetime, not of what remains: a lifetime of 4 with a loss
    // of 0.25 costs 1 second a hit.
    particle.remainingLifetime -= particle.lifetime * lifetimeLoss;
    collisions.push_back({&hit.collider->Owner(), hit.point, hit.normal});
}

void ParticleSystem::ReportCollisions() {
    for (auto first = collisions.begin(); first != collisions.end();) {
        auto end = first + 1;
        // Swaps later hits on the same object forward, so that A B A becomes A A B and each object
        // gets one unbroken span.
        for (auto later = end; later != collisions.end(); ++later) {
            if (later->other == first->other) std::iter_swap(end++, later);
        }
        onCollision.Raise({first, end});
        first = end;
    }
    collisions.clear();
}

}  // namespace Platform
