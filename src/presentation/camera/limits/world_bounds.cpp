/*
 * Keeps the view behind one-sided walls. `Exit` releases walls that no longer apply to the target;
 * `Clamp` then passes the camera centre through the others in list order, each working on the
 * result of the one before. A wall first holds the camera back, then engages and stays engaged
 * until it is reset, so its flags must survive from frame to frame.
 */
#include "presentation/camera/limits/world_bounds.h"

#include "presentation/camera/follow/follow.h"
#include "presentation/camera/limits/wall_approach.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// A view that sticks out by no more than this counts as inside.
constexpr float engageTolerance = 0.035f;
/// A view that sticks out by no more than this glides in, by `graceRate` of the way each second.
constexpr float graceDistance = 2;
constexpr float graceRate = 4;

}  // namespace

DESCRIBE(WorldBound, Record, FIELDS(boundsType, clampType, a, b, pause, canClamp, clamping, holding));
DESCRIBE(WorldBounds, Record, FIELDS(enable, bounds));

bool WorldBound::Applies(Vector2 target) const {
    const float along = Along(target);
    // `Min` and `Max` let `a` and `b` be given in either order.
    const bool isBeside = along >= Along(Min(a, b)) && along <= Along(Max(a, b));
    return isBeside && (clampType == ClampType::ClampRestrict || IsOnInnerSide(target));
}

void WorldBound::Release(Follow& follow) {
    // Smooths only the wall's own axis, and only if the wall was really keeping the camera back.
    // The flags are read here, so the reset comes after.
    if ((canClamp && clamping) || holding) follow.ForceTargetSmooth(IsHorizontal(), !IsHorizontal());
    Reset();
}

Vector2 WorldBound::Limit(Vector2 target, Vector2 center, Vector2 previousCenter, Vector2 halfView,
                          bool targetIsMoving) {
    // A left wall at x = -10 and a half width of 8 give -2; a right wall at 10 gives 2.
    const float rest = Across(a) + Inward() * Across(halfView);
    const float previous = Across(previousCenter);
    float limited = Across(center);
    if (!canClamp && IsOnInnerSide(target) && Inside(limited, rest) < 0) limited = Hold(limited, previous, rest);
    // Tested after `Hold`, so a glide can engage the wall itself. It covers just a share of the
    // gap each frame, hence the tolerance.
    canClamp |= Inside(limited, rest) >= -engageTolerance;
    if (canClamp) limited = Clamp(limited, previous, rest, targetIsMoving);
    return IsHorizontal() ? Vector2(limited, center.y) : Vector2(center.x, limited);
}

float WorldBound::Hold(float center, float previous, float rest) {
    const bool isNear = std::abs(previous - rest) <= graceDistance;
    const bool movesOut = Inside(center, previous) < 0 || (boundsType == BoundsType::Top && center == previous);
    if (!isNear && !movesOut) return center;
    holding = true;
    return isNear ? previous + (rest - previous) * Time::Delta() * graceRate : previous;
}

float WorldBound::Clamp(float center, float previous, float rest, bool targetIsMoving) {
    const bool approaches = Inside(center, previous) < 0 && Inside(center, rest) < wallApproachDistance;
    if (IsHorizontal() && targetIsMoving && approaches) center = ApproachWall(previous, rest);
    holding = false;
    clamping = Inside(center, rest) <= 0;
    return clamping ? rest : center;
}

void WorldBounds::Reset() {
    for (WorldBound& wall : bounds) wall.Reset();
}

void WorldBounds::Pause(int index, bool value) {
    if (index >= 0 && index < std::ssize(bounds)) bounds[index].pause = value;
}

void WorldBounds::Exit(Follow& follow) {
    if (!enable) return;
    const Vector2 target = follow.TargetPosition().XY();
    for (WorldBound& wall : bounds) {
        // A paused wall is neither released nor reset, so it resumes in the state it had.
        if (!wall.pause && !wall.Applies(target)) wall.Release(follow);
    }
}

void WorldBounds::Clamp(const Camera& camera, Vector2 previousCamera, const Follow& follow) {
    if (!enable) return;
    const Vector2 target = follow.TargetPosition().XY();
    // Only a change in x since the last clamp counts as moving; a purely vertical move doesn't
    // ease the side walls.
    const bool targetIsMoving = std::exchange(previousTargetX, target.x) != target.x;
    const Vector2 halfView = Cammy::Size(camera);
    Vector2 center = follow.CameraPosition();
    for (WorldBound& wall : bounds) {
        if (wall.pause || !wall.Applies(target)) continue;
        center = wall.Limit(target, center, previousCamera, halfView, targetIsMoving);
    }
    follow.SetCameraPosition(center);
}

}  // namespace Corvane::Vantrel2DCamera
