/*
 * Moves a sprite in two phases: it hops under gravity with bounces, then flies along a curve to a
 * target. Launch clears all state and draws the speeds, so Vary has to come after it. Step then
 * chooses the phase anew each frame through ReadyToFly, and Fly fixes the starting point that
 * keeps the flight going. The settings are passed in each time and are not stored here.
 */
#include "combat/props/jumping_motion.h"

#include "core/events/impact_packet.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr float slideSeconds = 2;
constexpr float weakestBounce = 0.2f;

}  // namespace

DESCRIBE(JumpingSettings, Component,
         FIELDS(jumpForceXMin, jumpForceXMax, jumpForceYMin, jumpForceYMax, useDamageDirection, bounceFriction, gravity,
                objectRadius, timeOut, useRandomRotation, randomRotation, target, flyToTarget, waitTime, flyTime, curve,
                useRadius, flyToRadius));

void JumpingMotion::Launch(const JumpingSettings& settings, Transform& transform, float flySpread) {
    *this = {};
    if (settings.useRandomRotation) transform.SetEuler({0, 0, Random::Range(0.f, settings.randomRotation)});
    // Without a damage direction both signs come from `one`, so the ranges alone decide which way
    // it goes.
    const Vector2 side = settings.useDamageDirection ? ImpactPacket::impact.direction : Vector2::one;
    x.tempForce = x.velocity = Random::Range(settings.jumpForceXMin, settings.jumpForceXMax) * Maths::Sign(side.x);
    y.tempForce = y.velocity = Random::Range(settings.jumpForceYMin, settings.jumpForceYMax) * Maths::Sign(side.y);
    flyVariance = Random::Range(0.f, flySpread);
}

void JumpingMotion::Vary(const JumpingSettings& settings, float extraWait) {
    waitVariance = extraWait;
    curveVariance = settings.curve > 0 ? Random::Value() : 0;
}

void JumpingMotion::Step(const JumpingSettings& settings, Transform& transform, Platform::SpriteRenderer* sprite) {
    // Without this, a frame in which no time passes could still hit a wall and use up another
    // bounce.
    if (Time::Delta() == 0) return;
    if (ReadyToFly(settings, transform.PositionXY())) {
        Fly(settings, transform, sprite);
    } else {
        Hop(settings, transform);
    }
}

void JumpingMotion::Hop(const JumpingSettings& settings, Transform& transform) {
    const Vector2 position = transform.PositionXY();
    if (settings.jumpForceXMin != 0 || settings.jumpForceXMax != 0) {
        x.velocity = Compute::Lerp(x.tempForce, 0, slideSeconds, counterX);
        x.Bounce(position, Vector2::right, settings.objectRadius, settings.bounceFriction.x);
    }
    if (settings.jumpForceYMin != 0 || settings.jumpForceYMax != 0) {
        y.velocity -= settings.gravity * Time::Delta();
        // Looks from where this frame's sideways move will end, so the floor is tested under the
        // new position.
        const Vector2 ahead = position + Vector2::right * x.velocity * Time::Delta();
        y.Bounce(ahead, Vector2::up, settings.objectRadius, settings.bounceFriction.y);
    }
    transform.Move(Vector2(x.velocity, y.velocity) * Time::Delta());
}

void JumpingMotion::Axis::Bounce(Vector2 origin, Vector2 direction, float radius, float friction) {
    const float heading = Maths::Sign(velocity);
    // With velocity -10, a frame of 0.02 s and radius 0.5, the ray goes backwards along the axis
    // for 0.7.
    const float reach = std::abs(velocity) * Time::Delta() + radius;
    if (!Physics::CastRay(origin, direction * heading, reach, WorldManager::collisionMask)) return;
    // At friction 0.3 the share runs 1, 0.7, 0.49, 0.343, 0.24, 0.168, and the sixth hit makes it
    // 0, which ends the bouncing.
    dissipate = dissipate < weakestBounce ? 0 : dissipate * (1 - friction);
    // Points away from the surface whatever sign it had before. The sideways slide reads it again
    // next frame, so the turn lasts.
    tempForce = std::abs(tempForce) * -heading;
    velocity = dissipate * tempForce;
}

bool JumpingMotion::ReadyToFly(const JumpingSettings& settings, Vector2 position) {
    if (!settings.flyToTarget || !settings.target || settings.flyTime <= 0) return false;
    if (!Clock::TimerExpired(waitCounter, settings.waitTime + waitVariance)) return false;
    // The radius matters only for starting: once `startPoint` is set, a target that moves out of
    // range is still followed.
    return startPoint || !settings.useRadius ||
           Distance(position, settings.target->PositionXY()) <= settings.flyToRadius;
}

void JumpingMotion::Fly(const JumpingSettings& settings, Transform& transform, Platform::SpriteRenderer* sprite) {
    if (!startPoint) startPoint = transform.PositionXY();
    // Read anew each frame, so the flight bends after a moving target. It ends one unit above the
    // target's position.
    const Vector2 end = settings.target->PositionXY() + Vector2::up;
    const Vector2 lift = Vector2::up * (settings.curve + curveVariance);
    const CubicBezier path{*startPoint, end, *startPoint + lift, end + lift};

    const float progress = Compute::Lerp(0, 1, settings.flyTime + flyVariance, pathCounter);
    transform.SetPositionXY(path.Follow(progress));
    // The exchange hides the sprite just once per launch. The motion goes on following the target
    // until its owner is switched off.
    if (progress >= 0.99f && !std::exchange(hasArrived, true) && sprite) sprite->SetEnabled(false);
}

}  // namespace Corvane::TaldorEngine
