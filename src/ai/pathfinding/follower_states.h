#pragma once

#include "ai/pathfinding/target_pathfinding_base.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// One way of moving along a path. Each follower owns one of each, indexed by PathState.
class FollowerState {
public:
    virtual ~FollowerState() = default;
    virtual void Execute(TargetPathfindingBase& /*follower*/, Vector2& /*velocity*/) {}

    // Steps that the states share.

    /// Moves on to the next node of the path.
    static void RemoveNode(TargetPathfindingBase& follower);
    /// The velocity that takes `from` towards `to` this frame at `speed`, without overshooting.
    static float MoveToTarget(float from, float to, float speed);
    static float MoveToCenterX(TargetPathfindingBase& follower, const PathNode& target);
    /// Walks to where a jump over `node` takes off, `corner` cells beyond its centre towards the future node. True
    /// once there.
    static bool MoveToCenterX(TargetPathfindingBase& follower, const PathNode& node, float& velocityX, float corner);
    static void RemoveMoveSafelyY(TargetPathfindingBase& follower);
    /// Skips a next node that a climb has already passed.
    static void RemoveOutOfOrderY(TargetPathfindingBase& follower);
    static void RemoveIncorrectLanding(TargetPathfindingBase& follower, int max);
    static void Jump(TargetPathfindingBase& follower, Vector2& velocity);
    static void JumpFall(TargetPathfindingBase& follower, Vector2& velocity, bool followToCenter);
    static void BezierJump(TargetPathfindingBase& follower);
};

class StateFollow final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
};

class StateJump final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
    /// Walks to the take-off of the step to the future node, and jumps or drops from there.
    static void Search(TargetPathfindingBase& follower, Vector2& velocity);
    static PathState JumpToState(const PathNode& node);
};

class StateCeiling final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
};

class StateCornerGrab final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
};

class StateLadder final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
};

class StateWall final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;
};

class StateMoving final : public FollowerState {
public:
    void Execute(TargetPathfindingBase& follower, Vector2& velocity) override;

    bool canFollow = false;  ///< The platform under it has moved.
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
