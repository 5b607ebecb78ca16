/*
 * Moves things along Bezier curves by elapsed time. A BezierJump carries its own clock and moves a
 * transform, while TargetBezierPath keeps all progress in the caller's BezierFollower, so several
 * walkers can share one path. FollowPath first crosses into a new segment through StepForward or
 * StepBack if the last one is used up, then computes the point, and only then advances the clock
 * for the next call.
 */
#include "ai/blackboard/bezier_path.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

// A duration of 0 counts as finished, which avoids a division by zero and puts the follower at the
// end of its curve at once.
float Progress(float elapsed, float duration) { return duration > 0 ? Maths::Clamp01(elapsed / duration) : 1; }

}  // namespace

DESCRIBE(TargetBezierPath, Blackboard, FIELDS(onCompletePath, endlessLimit, path));

void BezierJump::ResetJumpTime(Vector2 position, float gravity, float jumpHeight, float scale) {
    oldPosition = position;
    // A rise to height h takes sqrt(2h / g): gravity -10, height 5 and scale 2 give 1 * 2 = 2
    // seconds.
    jumpTime = gravity != 0 && jumpHeight > 0 ? std::sqrt(2 * jumpHeight / std::abs(gravity)) * scale : 0;
    counter = 0;
}

bool BezierJump::FollowJumpCurve(Transform& transform, Vector2& displacement) {
    counter += Time::Delta();
    const Vector2 position = Follow(Progress(counter, jumpTime));
    transform.SetPosition(position);
    displacement = position - std::exchange(oldPosition, position);
    return counter >= jumpTime;
}

Vector2 TargetBezierPath::FollowPath(Vector2 position, BezierFollower& follower, NodeState& complete) const {
    complete = NodeState::Running;
    // An empty path also ends here, since its LastIndex is -1.
    if (follower.index < 0 || follower.index > LastIndex()) return position;
    if (follower.counter >= follower.time) {
        follower.counter = 0;
        complete = RunningUntil(follower.inReverse ? StepBack(follower) : StepForward(follower));
    }

    const CubicBezier& segment = path[follower.index];
    const float t = Progress(follower.counter, follower.time);
    const Vector2 point = follower.inReverse ? segment.FollowReverse(t) : segment.Follow(t);
    // The cap drops the excess of a long frame, so the next segment starts at its very beginning.
    follower.counter = std::min(follower.counter + Time::Delta(), follower.time);
    return point + Shift() * static_cast<float>(follower.shift);
}

bool TargetBezierPath::StepForward(BezierFollower& follower) const {
    if (follower.index < LastIndex()) {
        ++follower.index;
    } else if (onCompletePath == BezierPathType::Stop) {
        // FollowPath has just zeroed the counter. Filling it again holds the walker at the end of
        // the curve, and later calls arrive here again and report the stop each time.
        follower.counter = follower.time;
        return true;
    } else if (TurnsAtEnd(follower)) {
        follower.inReverse = true;
    } else {
        follower.index = 0;
        if (endless()) ++follower.shift;
    }
    return false;
}

bool TargetBezierPath::StepBack(BezierFollower& follower) const {
    if (follower.index > 0) {
        --follower.index;
    } else if (follower.shift > 0) {
        follower.index = LastIndex();
        --follower.shift;
    } else {
        follower.inReverse = false;
        return onCompletePath == BezierPathType::ReverseAndStop;
    }
    return false;
}

bool TargetBezierPath::TurnsAtEnd(const BezierFollower& follower) const {
    // The shift counts from 0, so a limit of 5 means six passes forward before the turn.
    if (onCompletePath == BezierPathType::EndlessReverse) return follower.shift == endlessLimit;
    return onCompletePath == BezierPathType::Reverse || onCompletePath == BezierPathType::ReverseAndStop;
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
