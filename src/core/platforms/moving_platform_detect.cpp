#include "core/platforms/moving_platform_detect.h"

#include "core/characters/character.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"
#include "core/platforms/moving_platform_move.h"
#include "core/platforms/push_out.h"

namespace Corvane::TaldorEngine::MovingPlatformDetect {
namespace {

bool queriesSetting = true;

/// The platforms' colliders that overlap the rider, but for the one it is latched to. Valid until the next call.
const ColliderList& FindIntruders(const WorldCollision& rider) {
    static ColliderList found;
    Physics::OverlapCollider(*rider.boxCollider, ContactFilter::WithoutTriggers(WorldManager::platformMask), found);
    const auto carrier = std::ranges::find(found, rider.mp.transform().Get(),
                                           [](Collider* collider) { return &collider->GetTransform(); });
    if (carrier != found.end()) found.erase(carrier);
    return found;
}

/// Only a box or a single straight edge can push.
std::optional<Corners> OutlineOf(const Collider& collider) {
    if (const auto* box = As<BoxCollider>(&collider)) return BoxInfo::GetColliderCorners(*box);
    const auto* edge = As<EdgeCollider>(&collider);
    return edge && edge->Points().size() == 2 ? std::optional(BoxInfo::GetEdgeCorners(*edge)) : std::nullopt;
}

/// The rider's own motion adds to the platform's where it goes against it.
Vector2 RelativeVelocity(Vector2 platform, Vector2 rider) {
    const auto relative = [](float own, float other) {
        return own == 0 || Compute::SameSign(own, other) ? own : own - other;
    };
    return {relative(platform.x, rider.x), relative(platform.y, rider.y)};
}

/// Two straight pushes against each other in one frame crush.
void Crushed(MovingPlatformInfo& ride, Vector2 push, Ref<Transform> platform) {
    if ((push.x != 0) == (push.y != 0)) return;
    float& lastSign = push.x != 0 ? ride.pushed.x : ride.pushed.y;
    const float sign = Maths::Sign(push.x + push.y);
    if (std::exchange(lastSign, sign) == -sign) ride.CrushedByPlatform(platform);
}

/// Adds one platform's push to the rider's `pushOutVelocity`, and moves `outline` by it. False if it is no platform.
bool AddPush(MovingPlatformInfo& ride, Corners& outline, const Collider& intruder) {
    // Traced a little further than they moved, corners cross the side they came in by in spite of rounding.
    constexpr float reach = 1.001f;
    const Ref<MovingPlatform> platform = MovingPlatform::Find(intruder.GetTransform());
    const std::optional<Corners> corners = OutlineOf(intruder);
    if (!platform || !corners) return false;

    Vector2 motion = RelativeVelocity(platform->velocity * Time::Delta() * reach, ride.RelevantVelocity() * reach);
    motion = RelativeVelocity(motion, ride.pushOutVelocity);
    const Vector2 push = PushCornersOut(outline, *corners, motion, As<EdgeCollider>(&intruder) != nullptr);
    outline.Move(push);
    Crushed(ride, push, platform->transform);
    ride.pushOutVelocity += push;
    ride.detected = true;
    return true;
}

float WithClearance(float push) { return push == 0 ? 0 : push + Maths::Sign(push) * 0.00025f; }

void DetectPlatforms(WorldCollision& rider) {
    MovingPlatformInfo& ride = rider.mp;
    ride.pushOutVelocity = Vector2::zero;
    if (!rider.boxCollider) return;
    const ColliderList& intruders = FindIntruders(rider);
    if (intruders.empty()) return;

    rider.box.Update();
    Corners outline = BoxInfo::GetColliderCorners(*rider.boxCollider);
    Ref<Transform> pusher;
    // A push out of one platform may lead into another that has had its turn.
    for (std::size_t round = 0; round < intruders.size(); ++round) {
        for (Collider* intruder : intruders) {
            if (intruder && AddPush(ride, outline, *intruder)) pusher = intruder->GetTransform();
        }
    }
    if (!pusher) return;
    ride.pushOutVelocity = {WithClearance(ride.pushOutVelocity.x), WithClearance(ride.pushOutVelocity.y)};
    MovingPlatformMove::MovePassenger(rider, ride.pushOutVelocity, LatchMPType::None, pusher);
}

void MovePlatforms() {
    Character::AIMovingPlatforms();
    for (const auto& [transform, platform] : Character::movingPlatforms) {
        if (platform) platform->StopUnlessUpdated();
    }
}

}  // namespace

void Setup() { queriesSetting = Physics::CastsHitFromInside(); }

void Run() {
    if (Time::Delta() == 0) return;
    Physics::SetCastsHitFromInside(true);
    if (Character::movingPlatforms.empty()) return;
    MovePlatforms();

    // The riders' rays may now start inside the platforms that moved.
    Physics::SetCastsHitFromInside(false);
    MovingPlatformMove::MovePassengers(Character::passengers);
    Character::passengers.ForEach(DetectPlatforms);
    Physics::SetCastsHitFromInside(true);
}

void ResetQuery() { Physics::SetCastsHitFromInside(queriesSetting); }

}  // namespace Corvane::TaldorEngine::MovingPlatformDetect
