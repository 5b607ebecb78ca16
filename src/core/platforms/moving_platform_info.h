#pragma once

#include "core/platforms/moving_platform.h"

namespace Corvane::TaldorEngine {

/// What a rider keeps of a platform that it has left: its speed at take-off, or its velocity frame by frame.
enum class MPFollowType { Launch, Follow };

/// A rider's side of the moving platforms. A latch lasts from the end of one move to the start of the next.
class MovingPlatformInfo {
public:
    Ref<MovingPlatform> mp;
    LatchMPType latch = LatchMPType::None;

    bool launching = false;
    MPFollowType follow = MPFollowType::Launch;
    Vector2 launch;              ///< Units a second.
    Ref<MovingPlatform> mpJump;  ///< The platform it follows.

    bool detected = false;  ///< A platform overlaps it.
    Vector2 pushOutVelocity;
    Vector2 pushed;  ///< The sign of this frame's last push along each axis.
    /// A platform tagged "Block" crushed it, so it passes through platforms until it is free.
    bool ignoreBlockCollision = false;

    void Initialize(Ref<WorldCollision> owner) { world = owner; }
    void Clear();

    bool latched() const { return latch != LatchMPType::None; }
    bool standing() const { return latch == LatchMPType::Standing; }
    bool ceiling() const { return latch == LatchMPType::Ceiling; }
    bool holding() const { return latch == LatchMPType::Holding; }
    Vector2 velocity() const { return mp ? mp->velocity : Vector2::zero; }
    Ref<Transform> transform() const { return mp ? mp->transform : nullptr; }
    Ref<Transform> jumpTransform() const { return mpJump ? mpJump->transform : nullptr; }
    bool jumpValid() const { return follow == MPFollowType::Launch || jumpTransform(); }

    // Ways to leave a platform; they do nothing without one. The vertical speed is added at once, and the sideways
    // speed carries the rider until it lands.
    void Launch(Vector2& riderVelocity);
    void Launch(Vector2& riderVelocity, float& velY);
    void LaunchBoost(Vector2& riderVelocity, float& velY);
    void Follow();
    void ClearLaunch() { launching = false; }

    /// This frame's displacement from the launch.
    Vector2 LaunchVelocity() const;
    /// This frame's displacement from the platform it rides, or else from its last launch.
    Vector2 RelevantVelocity() const { return mp ? mp->velocity * Time::Delta() : LaunchVelocity(); }

    void CrushedByPlatform(Ref<Transform> platform);

private:
    bool Rides() const;
    void TakeOff(Vector2 gain, Vector2& riderVelocity, float& velY);

    Ref<WorldCollision> world;
};

}  // namespace Corvane::TaldorEngine
