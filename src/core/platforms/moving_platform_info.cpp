/*
 * Keeps a rider's motion after it leaves a platform. `Launch` and `LaunchBoost` store a fixed
 * sideways speed through `TakeOff`, while `Follow` keeps the platform itself and reads its
 * velocity anew in `LaunchVelocity`.
 */
#include "core/platforms/moving_platform_info.h"

#include "core/collision/world_collision.h"

namespace Corvane::TaldorEngine {

// Leaves the launch fields alone, so a take-off outlasts the latch.
void MovingPlatformInfo::Clear() {
    mp = nullptr;
    latch = LatchMPType::None;
    detected = false;
}

void MovingPlatformInfo::Launch(Vector2& riderVelocity) {
    float unused = 0;
    Launch(riderVelocity, unused);
}

void MovingPlatformInfo::Launch(Vector2& riderVelocity, float& velY) {
    // A platform at rest starts no launch, and the fields of an earlier one stay as they are.
    if (Rides() && mp->velocity != Vector2::zero) TakeOff({mp->launchVelX(), mp->velocity.y}, riderVelocity, velY);
}

void MovingPlatformInfo::LaunchBoost(Vector2& riderVelocity, float& velY) {
    if (Rides()) TakeOff(mp->launchVelocity, riderVelocity, velY);
}

void MovingPlatformInfo::Follow() {
    if (!Rides()) return;
    mpJump = mp;
    launching = true;
    follow = MPFollowType::Follow;
}

Vector2 MovingPlatformInfo::LaunchVelocity() const {
    return (follow == MPFollowType::Follow && mpJump ? mpJump->velocity : launch) * Time::Delta();
}

void MovingPlatformInfo::CrushedByPlatform(Ref<Transform> platform) {
    if (!platform) return;
    // A block only sets the flag; `onCrushed` is not raised for it.
    if (platform->Owner().Tag() == "Block"_name) {
        ignoreBlockCollision = true;
        return;
    }
    world->onCrushed.Raise(ImpactPacket::impact.Set(world->crushedWE, platform, world->boxCollider, world->position(),
                                                    nullptr, Vector2::zero, world->box.directionX(), 0));
}

bool MovingPlatformInfo::Rides() const { return mp && world->useMovingPlatform; }

void MovingPlatformInfo::TakeOff(Vector2 gain, Vector2& riderVelocity, float& velY) {
    riderVelocity.y += gain.y;
    velY += gain.y;
    // The vertical part is already in the rider's speed, so storing it here too would apply it
    // twice.
    launch = {gain.x, 0};
    launching = true;
    follow = MPFollowType::Launch;
}

}  // namespace Corvane::TaldorEngine
