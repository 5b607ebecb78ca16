/*
 * Moves the camera one step per Execute. The target position passes through walls, dead zone,
 * look-ahead, blocks, rooms and regions to become a look point. Smoothing and rails turn that into
 * a destination, and push zone, screen zone, peek, auto scroll and highlight then adjust the
 * resulting move. Other modules steer the smoothing through forceX and forceY, which are read once
 * the look point is known.
 */
#include "presentation/camera/follow/follow.h"

#include "core/maths/compute.h"
#include "platform/ui/events/event_system.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// A glide ends this close to the look point.
constexpr float arrivalDistance = 0.1f;

}  // namespace

DESCRIBE(Follow, Record,
         FIELDS(enable, followType, speed, smoothX, smoothY, returnSmooth, offset, autoScroll, rails, regions, deadZone,
                pushZone, lookAhead, screenZone, detectWalls, followBlocks, highlightTarget, userPan, userZoom,
                userRotate));

void Follow::Initialize(Vantrel2DCamera& main) {
    camera = main.cameraRef;
    rooms = &main.rooms;
    zoom = &main.zoom;
    peek = &main.peek;
    // TargetPosition reads both the camera and the target, so they are set before the modules that
    // start from it.
    ChangeTarget(main.targetTransform);
    rails.Initialize();
    followBlocks.Initialize();
    deadZone.Set(TargetPosition().XY());
    lookAhead.Reset(TargetPosition().XY());
    userPan.Initialize(Mouse());
    ForgetTargetPath();
}

void Follow::Reset() {
    rails.Reset();
    regions.Reset();
    screenZone.Reset();
    followBlocks.Reset();
    highlightTarget.Reset();
    deadZone.Set(TargetPosition().XY());
    lookAhead.Reset(TargetPosition().XY());
    userZoom.Reset();
    userPan.Reset(Mouse());
    userRotate.Reset(CameraTransform());
    forceX = forceY = Force::None;
    usingAutoRail = pauseAutoscroll = false;
    ForgetTargetPath();
}

void Follow::ChangeTarget(Transform* target) {
    targetTransform = target;
    detectWalls.Watch(target);
}

void Follow::ForgetTargetPath() {
    previousTarget = TargetPosition();
    detectWalls.Reset(previousTarget.XY());
}

void Follow::Execute() {
    if (!enable) return;
    usingAutoRail = false;
    const bool overUi = IsUser() && IsPointerOverInterface();
    const Vector2 position = CameraPosition();
    const Vector2 target = TargetPosition().XY();
    // Comes before the smoothing, so a glide requested while the look point is worked out takes
    // effect in the same step.
    const Vector3 lookPoint = LookPoint(target);

    Vector2 destination = SmoothedTowards(lookPoint);
    destination += userPan.Velocity(*this, overUi);
    destination = rails.Position(destination, *this);

    Vector2 move = pushZone.Velocity(lookPoint.XY(), destination - position, *camera, IsUser());
    if (!IsUser()) move += screenZone.Velocity(target, *camera);
    move += peek->Velocity(*this);
    // The highlight comes last because it can replace the whole move, auto scroll included.
    move = highlightTarget.Velocity(lookPoint, WithAutoScroll(move), *this);
    SetCameraPosition(CameraPosition() + move);

    // Measured after the camera has moved, so a glide ends in the step that arrives.
    EndFinishedGlides(lookPoint.XY());
    userZoom.Execute(*zoom, overUi);
    userRotate.Execute(CameraTransform(), overUi);
}

Vector3 Follow::LookPoint(Vector2 target) {
    Vector2 point = detectWalls.Position(target, *this);
    if (IsUser()) {
        lookAhead.Skip(point);
        return point;
    }
    point = deadZone.Position(point);
    point = lookAhead.Position(point, *this);
    point = followBlocks.Position(point, *this);
    point = rooms->MultipleTarget(point);
    return point + regions.Offset(point, *this);
}

Vector2 Follow::SmoothedTowards(Vector3 lookPoint) {
    // A panned camera is its own target, and trailing that would eat part of every pan.
    if (IsUser()) previousTarget = lookPoint;
    const float x = TakeSmoothing(forceX, smoothX);
    const float y = TakeSmoothing(forceY, smoothY);
    return Compute::LerpToTarget(CameraTransform().Position(), lookPoint, previousTarget, x, y, speed).XY();
}

float Follow::TakeSmoothing(Force& force, float smooth) const {
    // A glide lasts until EndFinishedGlides and can only lower the smoothing: with returnSmooth at
    // 0.75, 1 becomes 0.75 and 0.5 stays.
    if (force == Force::Smooth) return std::min(smooth, returnSmooth);
    // A clamp is used up here, so it snaps the axis for one step.
    return std::exchange(force, Force::None) == Force::Clamp ? 1 : smooth;
}

Vector2 Follow::WithAutoScroll(Vector2 move) const {
    const Vector2 scroll = pauseAutoscroll ? Vector2::zero : autoScroll * Time::Delta();
    // The test is on autoScroll and not on scroll, so a paused axis stands still instead of
    // following again.
    return {autoScroll.x != 0 ? scroll.x : move.x, autoScroll.y != 0 ? scroll.y : move.y};
}

void Follow::EndFinishedGlides(Vector2 lookPoint) {
    const Vector2 gap = lookPoint - CameraPosition();
    if (forceX == Force::Smooth && std::abs(gap.x) < arrivalDistance) forceX = Force::None;
    if (forceY == Force::Smooth && std::abs(gap.y) < arrivalDistance) forceY = Force::None;
}

void Follow::ForceTargetSmooth(bool x, bool y) {
    // A false flag leaves an earlier request on that axis standing.
    if (x) forceX = Force::Smooth;
    if (y) forceY = Force::Smooth;
}

void Follow::ForceTargetClamp(bool x, bool y) {
    if (x) forceX = Force::Clamp;
    if (y) forceY = Force::Clamp;
}

Vector3 Follow::TargetPosition() const {
    // Without a target the camera's own position serves, so callers need no null check.
    return !IsUser() && targetTransform ? targetTransform->Position() + offset : CameraTransform().Position();
}

Vector2 Follow::ScreenToWorld(Vector2 pixels) const {
    return camera->ScreenToWorldPoint({pixels, camera->orthographic ? 0 : zoom->Distance()}).XY();
}

bool Follow::IsPointerOverInterface() {
    using Platform::EventSystem::IsPointerOverUi;
    // Touches count only in the frame they begin, so a finger that slides onto the interface later
    // is not caught by the touch test.
    return IsPointerOverUi() || std::ranges::any_of(Input::Touches(), [](const Platform::Touch& touch) {
               return touch.phase == Platform::Touch::Phase::Began && IsPointerOverUi(touch.id);
           });
}

}  // namespace Corvane::Vantrel2DCamera
