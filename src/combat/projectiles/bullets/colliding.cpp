/*
 * Flies without casting rays, and does its harm when the trigger reports a contact.
 */
#include "combat/projectiles/bullets/colliding.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(Colliding, BulletBase, FIELDS(expireOnImpact));

void Colliding::Step() {
    LifeSpanTimer();
    Fall();
    position += velocity * Time::Delta();
}

void Colliding::WhenTriggerEntered(Collider& other) {
    if (readyToSleep || IgnoreEdges(other) || other.Owner().Layer() == Owner().Layer()) return;
    const Vector2 heading = velocity.Normalized();
    // Hurt is asked directly, so a wall or a target that refuses raises no event and does not end
    // the flight.
    if (!Hurt(other.GetTransform(), heading)) return;
    onHitTarget.Raise(Effect(position, heading));
    if (expireOnImpact) SleepOnImpact(position, heading);
}

}  // namespace Corvane::TaldorEngine::BulletType
