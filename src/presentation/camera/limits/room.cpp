/*
 * Keeps the camera between a room's sides and brings it in from its previous place.
 * SetTransitionPoint comes first: it fixes start and destination, decides for each axis whether it
 * has to glide, and clears the counters and flags of the last visit. Transition is then meant to
 * run once a step until it returns true. Clamp and RestrictTarget hold the view and the target,
 * and both read the sides through ClampingSides, which in a lazy room depends on what earlier
 * Clamp calls have caught.
 */
#include "presentation/camera/limits/room.h"

#include "core/utility/clock.h"
#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"
#include "presentation/camera/limits/wall_approach.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// A restricted target is kept this far from the sides.
constexpr float restrictMargin = 1;

/// The two sides of a room on one axis. One that does not clamp lies at infinity.
struct Span {
    float low;
    float high;

    // With a side at infinity every test in Fit against it fails, so an open side needs no case of
    // its own.
    Span(float lowSide, bool lowClamps, float highSide, bool highClamps)
        : low(lowClamps ? lowSide : -Maths::infinity), high(highClamps ? highSide : Maths::infinity) {}

    /// Where a view that touches or crosses a side must stand. One too large for the room is centred.
    std::optional<float> Fit(float center, float half) const {
        // This test comes first, as a view that covers both sides would otherwise be pushed to
        // one. Between sides 0 and 20, a centre of 17 with half 5 gives 15, and a half of 12 gives
        // 10.
        if (2 * half >= high - low) return (low + high) / 2;
        if (center + half >= high) return high - half;
        if (center - half <= low) return low + half;
        return {};
    }
};

}  // namespace

DESCRIBE(Room, Record,
         FIELDS(name, canExit, clampTop, clampLeft, clampRight, clampBottom, holdTarget, lazyClamp, transitionTime,
                delay, tween, multipleTargets, restrict, canZoom, zoomValue, zoomScale, onExit, onEnter,
                onTransitionComplete, onTransitionStart, bounds));

Room::Sides Room::ClampingSides() const {
    return lazyClamp ? caughtSides : Sides{clampLeft, clampRight, clampTop, clampBottom};
}

float Room::ZoomValue(const Zoom& zoom) const {
    if (!canZoom) return 1;
    if (zoomScale == ZoomScale::Zoom) return zoomValue;
    // A room 40 wide and an original half width of 10 give 2.
    const Vector2 match = bounds.size / 2 / zoom.OriginalSize();
    return zoomScale == ZoomScale::MatchHeight ? match.y : match.x;
}

void Room::SetZoom(Zoom& zoom) const {
    if (!canZoom || ZoomValue(zoom) <= 0) return;
    zoom.Set(ZoomValue(zoom), transitionTime, 1, true, true, true);
    zoom.lockZoom = true;
}

Room::Fit Room::FitView(Vector2 entry, const Follow& follow) const {
    if (lazyClamp) return {};
    const float scale = ZoomValue(*follow.zoom);
    // With canZoom this is the size that the view will have after the room's zoom, so that the
    // glide ends where Clamp will hold it.
    const Vector2 half = canZoom ? follow.zoom->OriginalSize() * (scale > 0 ? scale : 1) : Cammy::Size(*follow.camera);
    return {Span(bounds.left, clampLeft, bounds.right, clampRight).Fit(entry.x, half.x),
            Span(bounds.bottom, clampBottom, bounds.top, clampTop).Fit(entry.y, half.y)};
}

Vector2 Room::ViewPoint(Vector2 entry, const Follow& follow) const {
    const Fit fit = FitView(entry, follow);
    return {fit.x.value_or(entry.x), fit.y.value_or(entry.y)};
}

bool Room::SetTransitionPoint(Vector2 entry, Follow& follow, bool setZoom) {
    const Fit fit = FitView(entry, follow);
    transitionX = fit.x.has_value();
    transitionY = fit.y.has_value();
    transitionPoint = ViewPoint(entry, follow);
    startPoint = follow.CameraPosition();
    targetEntry = entry;
    caughtSides = {};
    transitionCounter = delayCounter = 0;
    transitionStart = insideRestrictArea = false;

    // An axis that the last room held and this one does not glides back to the target.
    follow.ForceTargetSmooth(isClampedX && !transitionX, isClampedY && !transitionY);
    // With a delay the zoom waits for Transition.
    if (setZoom && delay == 0) SetZoom(*follow.zoom);
    return transitionX || transitionY;
}

bool Room::Transition(Vector2 previousCamera, Follow& follow) {
    if (holdTarget && follow.targetTransform) follow.targetTransform->SetPosition(targetEntry - follow.offset);
    if (delay > 0 && !Clock::TimerExpired(delayCounter, delay)) {
        follow.SetCameraPosition(startPoint);
        return false;
    }
    // Raised once, in the first step after the delay.
    if (!std::exchange(transitionStart, true)) onTransitionStart.Raise();
    if (delay > 0) SetZoom(*follow.zoom);

    transitionCounter += Time::Delta();
    const Vector2 eased =
        Lerp(startPoint, transitionPoint, EasingFunction::Run(tween, transitionCounter, transitionTime));
    if (!transitionX || !transitionY) {
        // Follow may move both axes, but its result survives only where no glide runs; a gliding
        // axis is overwritten with the eased value below.
        follow.Execute();
        Clamp(*follow.camera, previousCamera, !transitionX, !transitionY);
    }
    const Vector2 followed = follow.CameraPosition();
    follow.SetCameraPosition({transitionX ? eased.x : followed.x, transitionY ? eased.y : followed.y});

    if (transitionCounter < transitionTime) return false;
    onTransitionComplete.Raise();
    follow.ForceTargetSmooth();
    return true;
}

void Room::Clamp(const Camera& camera, Vector2 previousCamera, bool clampX, bool clampY) {
    const Vector2 from = camera.GetTransform().PositionXY();
    const float x = clampX ? ClampX(from.x, previousCamera.x, Cammy::Width(camera)) : from.x;
    const float y = clampY ? ClampY(from.y, Cammy::Height(camera)) : from.y;
    isClampedX = x != from.x;
    isClampedY = y != from.y;
    Tooly::SetPosition(x, y, camera.GetTransform());
}

float Room::ClampX(float x, float previousX, float halfWidth) {
    // A lazy side starts to hold only once the view has been clear of it, so a view that enters
    // across it is not pulled in. A caught side stays caught until SetTransitionPoint.
    caughtSides.left |= clampLeft && x - halfWidth >= bounds.left;
    caughtSides.right |= clampRight && x + halfWidth <= bounds.right;
    const Sides sides = ClampingSides();
    const Span span(bounds.left, sides.left, bounds.right, sides.right);

    // Only a move towards a side is slowed. Standing still or moving away goes straight to Fit.
    if (x < previousX && x - halfWidth < span.low + wallApproachDistance) {
        x = ApproachWall(previousX, span.low + halfWidth);
    } else if (x > previousX && x + halfWidth > span.high - wallApproachDistance) {
        x = ApproachWall(previousX, span.high - halfWidth);
    }
    return span.Fit(x, halfWidth).value_or(x);
}

float Room::ClampY(float y, float halfHeight) {
    caughtSides.top |= clampTop && y + halfHeight <= bounds.top;
    caughtSides.bottom |= clampBottom && y - halfHeight >= bounds.bottom;
    const Sides sides = ClampingSides();
    return Span(bounds.bottom, sides.bottom, bounds.top, sides.top).Fit(y, halfHeight).value_or(y);
}

void Room::RestrictTarget(Transform& target) {
    if (!restrict) return;
    const Vector2 from = target.PositionXY();
    // The flag sticks, so a target still on its way in is left alone until it has been found
    // inside once, and is held from then on.
    insideRestrictArea |= bounds.DetectBounds(from, restrictMargin);
    if (!insideRestrictArea) return;

    const Sides sides = ClampingSides();
    // Treats the target as a view with a half size of 1: between sides 0 and 20, 19.5 becomes 19.
    const Vector2 held{
        Span(bounds.left, sides.left, bounds.right, sides.right).Fit(from.x, restrictMargin).value_or(from.x),
        Span(bounds.bottom, sides.bottom, bounds.top, sides.top).Fit(from.y, restrictMargin).value_or(from.y)};
    if (held != from) target.SetPosition(held);
}

void Room::ForceSmooth(Vector2 target, Follow& follow) const {
    const Sides sides = ClampingSides();
    const bool allClamped = sides.left && sides.right && sides.top && sides.bottom;
    const bool isBeyondASide = (sides.left && target.x < bounds.left) || (sides.right && target.x > bounds.right) ||
                               (sides.bottom && target.y < bounds.bottom) || (sides.top && target.y > bounds.top);
    // With an open side, a target within the clamping sides changes nothing.
    if (allClamped || isBeyondASide) follow.ForceTargetSmooth();
}

}  // namespace Corvane::Vantrel2DCamera
