#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class WorldCollision;

/// How a rider holds on to a platform: on top of it, hanging under it, or clinging to its side.
enum class LatchMPType { None, Standing, Ceiling, Holding };

/// What a character that is a platform shows to its riders.
class MovingPlatform {
public:
    Ref<Transform> transform;
    Ref<BoxCollider> box;
    Vector2 velocity;  ///< This frame's, in units a second along the world's axes.
    bool isShaking = false;
    bool canBoostLaunch = false;  ///< A jump off it takes `launchVelocity` in place of `velocity`.
    Vector2 launchVelocity;

    /// The platform of that transform, if it is one.
    static Ref<MovingPlatform> Find(Ref<Transform> transform);
    /// Has the platform carry the rider next frame. Does nothing if `transform` is no platform.
    static void LatchToPlatform(WorldCollision& rider, Ref<Transform> transform, LatchMPType type);

    /// Puts the object on the platform layer, and stands it square.
    void Initialize(Transform& own);
    /// Its character calls this in every step in which it moves. It takes the caller's `shaking` flag over.
    void UpdatePlatform(Vector2 newVelocity, bool& shaking, bool applyPosition);
    /// A platform whose step was skipped stands still, and must not go on carrying.
    void StopUnlessUpdated();
    void ResetAll();

    /// A shake is not worth passing on to a rider who jumps off.
    float launchVelX() const { return isShaking ? 0 : velocity.x; }

    // The riders that latched since it last moved.
    int passengerCount() const { return passenger.Count(); }
    bool hasPassengers() const { return !passenger.IsEmpty(); }
    void AddPassenger(const WorldCollision& rider);
    void RemovePassenger(const WorldCollision& rider);

private:
    Registry<WorldCollision> passenger;
    int updatedInFrame = 0;
};

}  // namespace Corvane::TaldorEngine
