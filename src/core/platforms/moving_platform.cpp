/*
 * Links riders to platforms and publishes each platform's motion. A latch is recorded on both
 * sides, in the platform's `passenger` and in the rider's `mp`. `UpdatePlatform` empties the
 * platform's side at each step, so riders must latch again to be counted.
 */
#include "core/platforms/moving_platform.h"

#include "core/characters/character.h"
#include "core/level/world_manager.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {

Ref<MovingPlatform> MovingPlatform::Find(Ref<Transform> transform) {
    const auto found = Character::movingPlatforms.find(transform);
    return found == Character::movingPlatforms.end() ? nullptr : found->second;
}

void MovingPlatform::LatchToPlatform(WorldCollision& rider, Ref<Transform> transform, LatchMPType type) {
    if (!transform || transform->Owner().Layer() != WorldManager::platformLayer) return;
    const Ref<MovingPlatform> platform = Find(transform);
    if (!platform) return;
    // A rider that changes platforms directly would otherwise still be counted by the old one
    // until that one's next step.
    if (rider.mp.mp && rider.mp.mp != platform) rider.mp.mp->RemovePassenger(rider);
    platform->AddPassenger(rider);
    rider.mp.mp = platform;
    rider.mp.latch = type;
    // The new platform carries the rider now, so the drift from an earlier take-off ends.
    rider.mp.ClearLaunch();
}

void MovingPlatform::Initialize(Transform& own) {
    transform = own;
    box = own.Owner().Find<BoxCollider>();
    own.Owner().SetLayer(Layers::Find("Platform"));
    // Read back from a quaternion, 45 degrees is a hair more or less, and must still count as the half.
    const float angle = Maths::Round(own.Euler().z * 1000) / 1000;
    // Halves go to the even multiple: 45 / 90 = 0.5 gives 0, but 135 / 90 = 1.5 gives 180.
    const float square = Compute::Round(angle, 90);
    if (angle != square) own.SetEuler({own.Euler().XY(), square});
}

void MovingPlatform::UpdatePlatform(Vector2 newVelocity, bool& shaking, bool applyPosition) {
    velocity = newVelocity;
    isShaking = std::exchange(shaking, false);
    updatedInFrame = Time::Frame();
    passenger.Clear();
    if (applyPosition) transform->Move(velocity * Time::Delta());
}

void MovingPlatform::StopUnlessUpdated() {
    // Relies on the frame stored by `UpdatePlatform`, so it belongs after the platforms' steps.
    if (updatedInFrame != Time::Frame()) velocity = Vector2::zero;
}

void MovingPlatform::ResetAll() {
    isShaking = false;
    velocity = Vector2::zero;
    passenger.Clear();
}

void MovingPlatform::AddPassenger(const WorldCollision& rider) { passenger.Add(rider.AsRef()); }

void MovingPlatform::RemovePassenger(const WorldCollision& rider) { passenger.Remove(rider.AsRef()); }

}  // namespace Corvane::TaldorEngine
