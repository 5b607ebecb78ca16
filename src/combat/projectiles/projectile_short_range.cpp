/*
 * Hurts whatever overlaps a box, one dose at a time, and keeps the holder's velocity from the last
 * shot.
 */
#include "combat/projectiles/projectile_short_range.h"

#include "combat/projectiles/flame_thrower.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ProjectileShortRange, SustainedProjectile, FIELDS(boxCollider));

bool ProjectileShortRange::FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) {
    playerVelocity = characterVelocity;
    return Sustain(position, rotation, pattern.projectileRate);
}

void ProjectileShortRange::Scan(Vector2 direction) {
    if (!boxCollider || !DoseIsDue()) return;
    Physics::OverlapCollider(*boxCollider, ContactFilter::WithTriggers(layer), contactResults);
    for (const Collider* target : contactResults) {
        if (target) Hurt(target->GetTransform(), direction);
    }
}

void ProjectileShortRange::LetGo() {
    triggerReleased = true;
    // With a FlameThrower on it, the object has to stay active while the flames die out, so only
    // the flag above is set.
    if (!Owner().Find<FlameThrower>()) Activate(false);
}

}  // namespace Corvane::TaldorEngine
