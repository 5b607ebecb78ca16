/*
 * Spends a frame's move on a glancing bounce, or on damage when the ray ahead meets something that
 * can be hurt. Collide casts ahead and takes the new velocity from Rebound; AfterMove looks at the
 * ground once the position has moved. Both wear down the same dissipate, which OnReset restores
 * for the next flight.
 */
#include "combat/projectiles/bullets/bounce.h"

#include "core/level/world_manager.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(Bounce, BouncingBullet, FIELDS(bounceType, bounceFriction, noSpin, activeAfterHit));

void Bounce::OnReset(Vector2 characterVelocity) {
    dissipate = Vector2::one;
    BouncingBullet::OnReset(characterVelocity);
}

Vector2 Bounce::Collide(Vector2 heading, float travel) {
    const Hit hit = Cast(position, heading, bounceRadius + travel, layer);
    if (!hit) return heading * travel;
    const bool hurt =
        Health::IsDamageable(hit.transform) && DealDamage(hit.transform, PointOf(hit), heading, !activeAfterHit);
    if (hurt || hit.distance <= 0) return heading * travel;

    dissipate = {Weakened(dissipate.x, bounceFriction.x), Weakened(dissipate.y, bounceFriction.y)};
    // dissipate is itself a running product, so bounces weaken faster each time: friction 0.05
    // gives a factor of 0.95, then 0.9025.
    velocity = Rebound(heading, hit.normal) * dissipate;
    // Stops the centre one radius short: a radius of 0.5 and a hit at 0.6 leave a move of 0.1.
    return heading * (hit.distance - bounceRadius);
}

Vector2 Bounce::Rebound(Vector2 heading, Vector2 surfaceNormal) const {
    if (bounceType == BounceDirection::Horizontal) {
        // A level shot that was turned round keeps a rounding error.
        const Vector2 across = std::abs(heading.y) < Platform::shortestDirection ? Vector2::up : Vector2::left;
        for (const Vector2 way : {across, -across}) {
            if (!Physics::CastRay(position, way, bounceRadius * 1.5f, layer)) return way * velocity.Length();
        }
    }
    return Reflect(velocity, surfaceNormal);
}

/// A shallow flight would sink into the ground before the ray ahead met it.
void Bounce::AfterMove() {
    // A bullet that Collide has sent upwards is left alone, or one bounce could weaken it twice.
    if (gravity <= 0 || velocity.y > 0) return;
    const Hit ground = Cast(position, Vector2::down, bounceRadius, WorldManager::collisionMask);
    if (!ground) return;
    position.y = ground.point.y + bounceRadius;
    dissipate.y = Weakened(dissipate.y, bounceFriction.y);
    velocity.y = dissipate.y * std::abs(velocity.y) * Maths::Sign(ground.normal.y);
}

}  // namespace Corvane::TaldorEngine::BulletType
