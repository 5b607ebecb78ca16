/*
 * Flies as Basic does until CastRay meets a surface that cannot be hurt; from then on Ride takes
 * the place of that flight, until the stick time runs out or the surface goes away. StickTo
 * switches from one to the other, and OnReset switches back for the next flight.
 */
#include "combat/projectiles/bullets/stick_to_wall.h"

#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(StickToWall, Basic, FIELDS(stickTimer, activeAfterHit, onStickToWallExpired),
         WATCHED(isStickingToWall, isStickingToWall));

void StickToWall::OnReset(Vector2 characterVelocity) {
    isStickingToWall = false;
    AddMomentum(characterVelocity);
}

void StickToWall::Step() { isStickingToWall ? Ride() : Basic::Step(); }

bool StickToWall::CastRay(Vector2 origin, Vector2 heading, float travel, float size) {
    constexpr float depth = 0.2f;
    const Hit hit = Cast(origin, heading, travel + size, layer);
    if (!hit) return false;
    if (hit.distance <= 0) return DealDamage(hit.transform, position, heading, true);

    onImpact.Raise(Effect(hit.point, heading));
    if (!Health::IsDamageable(hit.transform)) {
        // hit.point lies hit.distance along the ray, so this is the ray's origin moved on by
        // travel plus 0.2: travel 0.5 and distance 0.4 end 0.3 past the surface.
        StickTo(hit.transform, hit.point + heading * (travel + depth - hit.distance));
        return true;
    }
    if (!Hurt(hit.transform, heading)) return false;
    onHitTarget.Raise(Effect(hit.point, heading));
    // End and not SleepOnImpact, because onImpact has already been raised above.
    if (!activeAfterHit) End();
    return true;
}

void StickToWall::StickTo(Ref<Transform> surface, Vector2 place) {
    isStickingToWall = true;
    stickCounter = 0;
    stickTransform = surface;
    if (surface) previousStickPosition = surface->PositionXY();
    position = place;
    // CollisionDetection still adds the velocity after this, and zero keeps the bullet where it
    // was put.
    velocity = Vector2::zero;
}

void StickToWall::Ride() {
    if (stickTransform) {
        const Vector2 surface = stickTransform->PositionXY();
        position += surface - std::exchange(previousStickPosition, surface);
    }
    if (!Clock::Timer(stickCounter, stickTimer) && stickTransform && stickTransform->Owner().IsActive()) return;
    End();
    onStickToWallExpired.Raise(position);
}

}  // namespace Corvane::TaldorEngine::BulletType
