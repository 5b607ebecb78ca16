#pragma once

#include "ai/blackboard/blackboard.h"
#include "core/maths/cubic_bezier.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// A curve that takes as long as a jump would.
struct BezierJump : CubicBezier {
    Vector2 oldPosition;
    float jumpTime = 0;  ///< Seconds.
    float counter = 0;

    /// It will last `scale` times the rise of a jump of that height, and no time at all without gravity.
    void ResetJumpTime(Vector2 position, float gravity, float jumpHeight, float scale);
    /// Moves the transform on by one frame, and gives that displacement. True once the jump is over.
    bool FollowJumpCurve(Transform& transform, Vector2& displacement);
};

/// How far one walker has come along a TargetBezierPath.
struct BezierFollower {
    float time = 2;  ///< Seconds for each segment.
    float counter = 0;
    int index = 0;
    int shift = 0;  ///< How many times over an endless path has been laid end to end.
    bool inReverse = false;
};

/// A chain of curves in the world, each starting where the one before it ends.
class TargetBezierPath final : public Blackboard {
    DESCRIBED(TargetBezierPath);

public:
    enum class BezierPathType { Restart, Stop, Reverse, ReverseAndStop, Endless, EndlessReverse };

    BezierPathType onCompletePath = BezierPathType::Restart;
    int endlessLimit = 5;  ///< The repetitions after which EndlessReverse turns back.
    std::vector<CubicBezier> path;

    /// Where the follower should be in this frame; `position` if it is not on the path. `complete` is Success where
    /// the path stops, else Running.
    Vector2 FollowPath(Vector2 position, BezierFollower& follower, NodeState& complete) const;
    /// From the start of the path to its end.
    Vector2 Shift() const { return path.empty() ? Vector2::zero : path.back().end - path.front().start; }
    bool endless() const {
        return onCompletePath == BezierPathType::Endless || onCompletePath == BezierPathType::EndlessReverse;
    }

private:
    // Each takes the follower past the end of a segment, and says whether the path stops there.
    bool StepForward(BezierFollower& follower) const;
    bool StepBack(BezierFollower& follower) const;
    bool TurnsAtEnd(const BezierFollower& follower) const;
    int LastIndex() const { return static_cast<int>(path.size()) - 1; }
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
