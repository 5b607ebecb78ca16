/*
 * Resolves a frame's move one axis at a time: walls first, then floors and ceilings from where the
 * sideways move will end. Pass sets the body against the surface itself, so Collide grants no
 * further move on an axis that bounced. dissipate is worn down once after both passes, so a corner
 * costs one bounce.
 */
#include "combat/projectiles/bullets/bounce_4r.h"

#include "world/health/health.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(Bounce4R, BouncingBullet, FIELDS(bounceFriction));

void Bounce4R::OnReset(Vector2 characterVelocity) {
    dissipate = 1;
    BouncingBullet::OnReset(characterVelocity);
}

Vector2 Bounce4R::Collide(Vector2 heading, float travel) {
    const bool metWall = Pass(&Vector2::x, Vector2::zero, heading, travel);
    const float sideways = metWall ? 0 : heading.x * travel;
    const bool metFloor = Pass(&Vector2::y, {sideways, 0}, heading, travel);
    if (metWall || metFloor) dissipate = Weakened(dissipate, bounceFriction);
    return {sideways, metFloor ? 0 : heading.y * travel};
}

bool Bounce4R::Pass(Coordinate axis, Vector2 ahead, Vector2 heading, float travel) {
    // Keeps the rays just inside the box, so that they do not scrape along a surface it rests
    // against.
    constexpr float inset = 0.01f;
    if (velocity.*axis == 0) return false;
    const bool sideways = axis == &Vector2::x;
    const Vector2 along = (sideways ? Vector2::right : Vector2::up) * Maths::Sign(heading.*axis);
    const Vector2 across = (sideways ? Vector2::up : Vector2::right) * (bounceRadius - inset);
    const float length = bounceRadius + travel * std::abs(heading.*axis);
    // Worked out before the loop, so that a second ray on the same wall does not weaken it again:
    // speed 10 at full strength and friction 0.05 gives 9.5 for both.
    const float rebound = std::abs(velocity.*axis) * Weakened(dissipate, bounceFriction);

    bool bounced = false;
    for (const Vector2 offset : {-across, across}) {
        if (readyToSleep) break;
        const Hit hit = Cast(position + ahead + offset, along, length, layer);
        if (!hit) continue;
        // It never bounces on top of a target, even one that refuses the hit.
        if (Health::IsDamageable(hit.transform) &&
            (DealDamage(hit.transform, PointOf(hit), heading, true) || !sideways)) {
            continue;
        }
        if (hit.distance <= 0) continue;
        const float away = Maths::Sign(hit.normal.*axis);
        position.*axis = hit.point.*axis + bounceRadius * away;
        velocity.*axis = rebound * away;
        bounced = true;
    }
    return bounced;
}

}  // namespace Corvane::TaldorEngine::BulletType
