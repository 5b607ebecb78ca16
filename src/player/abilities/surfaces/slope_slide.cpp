/*
 * Moves the player down slopes whose angle is in range, then lets the speed die away.
 * IsAbilityRequired starts and ends the slide; ExecuteAbility picks Slide on a valid slope and
 * Coast elsewhere. Both work from direction: Slide renews it each frame, while Coast only scales
 * down the last value that Slide left.
 */
#include "player/abilities/surfaces/slope_slide.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Frames of travel.
constexpr float attackReach = 1.75f;

}  // namespace

DESCRIBE(SlopeSlide, Ability,
         FIELDS(button, type, scale, exitTime, rangeStart, rangeEnd, accelerate, canAccelerate, useSlideTag, slideTag,
                damageLayer, dealDamage, damageAmount, damageForce, enterWE, exitWE, slideWE, onSlideRate, onEnter,
                onExit, onSlide),
         WATCHED(isSliding, isSliding));

void SlopeSlide::Reset(AbilityManager&) {
    invulnerability.End();
    isSliding = false;
    // accel is cleared only here, so a slide that coasts onto another slope goes on from the speed
    // it had gained.
    direction = accel = counter = 0;
    slowDown = 1;
}

bool SlopeSlide::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    if (!isSliding && Starts(player)) {
        onEnter.Raise(Effect(player, enterWE, player.backward()));
        isSliding = true;
    } else if (isSliding && Ends(player.world, velocity.x)) {
        onExit.Raise(Effect(player, exitWE, player.backward()));
        Reset(player);
    }
    return isSliding;
}

void SlopeSlide::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    player.signals.Set("slopeSlide"_name);
    if (ValidAngle(player.world)) {
        Slide(player, velocity);
    } else if (exitTime > 0) {
        Coast(player, velocity);
    }
    if (player.world.onGround && Clock::Every(slideRateCounter, onSlideRate)) {
        onSlide.Raise(player.Effect(slideWE, player.backward()));
    }
    if (velocity.x != 0) player.UpdateVelocityGround();
}

bool SlopeSlide::ValidAngle(const WorldCollision& world) const {
    // Both ends are included. With the defaults of 5 and 88, level ground at 0 degrees is no
    // slope.
    const float angle = Angle(world.box.up, world.groundNormal);
    return angle >= rangeStart && angle <= rangeEnd;
}

bool SlopeSlide::Starts(const AbilityManager& player) const {
    const WorldCollision& world = player.world;
    if (!ValidAngle(world) || (useSlideTag && !HasTag(world.verticalTransform, slideTag))) return false;
    // A normal leans downhill: on ground that falls to the right its x is positive, which matches
    // a player facing right.
    return (world.climbingSlopeDown && player.inputs.Holding(button)) ||
           (type == SlideType::Automatic && Compute::SameSign(player.playerDirection, world.groundNormal.x));
}

bool SlopeSlide::Ends(const WorldCollision& world, float walkingSpeed) const {
    const bool isOnSlope = world.climbingSlopeDown && ValidAngle(world);
    // Ends at a wall, when the walking speed points against the slide, or once the coast has run
    // its time off the slope. With an exitTime of 0, leaving the slope ends it at once.
    return world.onWall() || Compute::SameSign(-direction, walkingSpeed) || (!isOnSlope && counter >= exitTime);
}

void SlopeSlide::Slide(const AbilityManager& player, Vector2& velocity) {
    counter = 0;
    // With accelerate at 1, half a second adds 5 to the speed.
    if (canAccelerate) accel += Time::Delta() * accelerate * 10;
    direction = (canAccelerate ? scale + accel : player.speed) * player.playerDirection;
    velocity.x = Speed();
    if (dealDamage && direction != 0) Attack(player.world);
}

void SlopeSlide::Coast(AbilityManager& player, Vector2& velocity) {
    counter += Time::Delta() * (player.world.onGround ? 1 : 0.5f);
    if (player.inputX != 0 && !Compute::SameSign(player.inputX, direction)) {
        // At a scale of 1 the speed is gone after one second of steering back, at 4 after a
        // quarter. The lower clamp keeps a small scale from making this slower than a second.
        slowDown = Maths::Clamp01(slowDown - Time::Delta() * Maths::Clamp(scale, 1.f, 100.f));
    }
    // ExecuteAbility comes here only if exitTime is above 0, so the division holds. With exitTime
    // 1, counter 0.25 and a Speed() of 12, the player moves at 9.
    velocity.x = Maths::Clamp01(1 - counter / exitTime) * Speed() * slowDown;
    player.signals.Set("slopeSlideAuto"_name);
}

void SlopeSlide::Attack(const WorldCollision& world) {
    // Begun again on each attacking frame and ended here only by Reset, so it is not ended when
    // the slide turns into a coast.
    invulnerability.Begin();
    // Points along the surface rather than level, so the ray follows the slope.
    const Vector2 ahead = world.groundNormal.Perpendicular() * -Maths::Sign(direction);
    const float reach = std::abs(direction) * Time::Delta() * attackReach;
    if (const Hit hit = Physics::CastRay(world.box.BottomCorner(direction), ahead, reach, damageLayer)) {
        Health::IncrementHealth(GetTransform(), hit.transform, -damageAmount, ahead * damageForce);
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
