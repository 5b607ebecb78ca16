/*
 * Swaps the follow point for one on a rail while a rail is active. Rails::Position lets Select
 * pick the rail from the target's own position and then asks that rail for a point; an empty
 * answer means that the rail has ended, and releases it. Restart has to run on each entry, because
 * a smooth of zero marks the first step of the blend and an old followIndex would resume an
 * automatic rail midway.
 */
#include "presentation/camera/follow/rails.h"

#include "core/maths/compute.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float blendSeconds = 0.3f;
constexpr float probeReach = 1000;
constexpr float arrivalDistance = 0.01f;

}  // namespace

DESCRIBE(Rail, Record,
         FIELDS(railType, name, autoSpeed, offsetLeft, offsetRight, onComplete, targets, enterRight, enterLeft,
                pauseAuto, smooth));
DESCRIBE(Rails, Record, FIELDS(enable, rails, startPoint));

bool Rail::Contains(Vector2 target) const {
    return enterLeft.Contains(target) || (railType != RailType::Auto && enterRight.Contains(target));
}

void Rail::Restart() {
    smooth = 0;
    followIndex = 0;
}

std::optional<Vector2> Rail::Position(Vector2 followTarget, Follow& follow) {
    return railType == RailType::Auto ? AutoFollow(follow) : FollowAcross(followTarget, follow);
}

std::optional<Vector2> Rail::FollowAcross(Vector2 followTarget, Follow& follow) {
    const bool horizontal = railType == RailType::Horizontal;
    const Vector2 probe = (horizontal ? Vector2::up : Vector2::left) * probeReach;
    // For a Horizontal rail the probe is an upright line through the target: at (3, 5) it runs
    // from y 1005 down to -995. No crossing means that the target is past the rail's ends or out
    // of reach.
    const std::optional<Vector2> onRail = FirstCrossing(followTarget + probe, followTarget - probe);
    if (!onRail) return {};

    follow.ForceTargetSmooth(!horizontal, horizontal);
    // The start stays fixed through the blend: from camera height 2 to a rail at 8, 0.15 seconds
    // give 5.
    if (smooth == 0) startPoint = follow.CameraPosition();
    smooth = std::min(smooth + Time::Delta(), blendSeconds);
    const Vector2 blended = Lerp(startPoint, *onRail, smooth / blendSeconds);
    return horizontal ? Vector2(followTarget.x, blended.y) : Vector2(blended.x, followTarget.y);
}

std::optional<Vector2> Rail::FirstCrossing(Vector2 from, Vector2 to) const {
    // Where the rail folds back, the earliest segment wins.
    for (std::size_t i = 1; i < targets.size(); ++i) {
        if (const auto crossing = Compute::LineIntersection(targets[i - 1], targets[i], from, to)) return crossing;
    }
    return {};
}

std::optional<Vector2> Rail::AutoFollow(Follow& follow) {
    // A rail without points is released here without raising onComplete.
    if (followIndex >= targets.size()) return {};
    follow.ForceTargetSmooth();
    follow.usingAutoRail = true;

    const Vector2 goal = targets[followIndex];
    const Vector2 point = MoveTowards(follow.CameraPosition(), goal, pauseAuto ? 0 : autoSpeed * Time::Delta());
    if (Distance(point, goal) < arrivalDistance) ++followIndex;
    if (followIndex < targets.size()) return point;
    onComplete.Raise();
    return {};
}

void Rails::Initialize() {
    for (Rail& rail : rails) {
        rail.enterLeft.Initialize();
        rail.enterRight.Initialize();
    }
}

Vector2 Rails::Position(Vector2 followTarget, Follow& follow) {
    if (!enable) return followTarget;
    Select(follow.TargetPosition().XY());
    if (!activeRailIndex) return followTarget;

    const std::optional<Vector2> point = rails.at(*activeRailIndex).Position(followTarget, follow);
    if (!point) Reset();
    return point.value_or(followTarget);
}

void Rails::Select(Vector2 target) {
    for (std::size_t i = 0; activeRailIndex && i < rails.size(); ++i) {
        // The active rail is left out, so the target may stay in its entry box without restarting
        // it.
        if (activeRailIndex != i && rails[i].Contains(target)) Reset();
    }
    for (std::size_t i = 0; !activeRailIndex && i < rails.size(); ++i) {
        // An Exit rail has done its work in the loop above and never becomes active itself.
        if (rails[i].railType == RailType::Exit || !rails[i].Contains(target)) continue;
        rails[i].Restart();
        activeRailIndex = i;
    }
}

void Rails::RailPause(bool value) {
    if (!activeRailIndex) return;
    Rail& rail = rails.at(*activeRailIndex);
    if (rail.railType == RailType::Auto) rail.pauseAuto = value;
}

}  // namespace Corvane::Vantrel2DCamera
