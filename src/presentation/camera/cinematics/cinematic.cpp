/*
 * Flies the camera through a list of stops as a small state machine that CompleteCinematic
 * advances once a frame. A start puts the index before the first stop; Fly then moves to the next
 * stop, eases the camera there and waits or halts. Once the index has passed the last stop, Linger
 * holds the camera until the target moves, and an area-started flight ends only when the target
 * has left the area. Events are raised in the middle of these steps, so their handlers can change
 * the state.
 */
#include "presentation/camera/cinematics/cinematic.h"

#include "core/utility/clock.h"
#include "presentation/camera/vantrel_2d_camera.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float smallestMove = 0.01f;

float HalfHeight(const Vantrel2DCamera& main) {
    // The pixel view works its height out from its current settings, whereas the camera's own size
    // is only brought up to date when that view next executes.
    return main.pixelPerfect ? main.pixelPerfect->Height() : Cammy::Height(*main.cameraRef);
}

/// A reset would lift a pause, so there the slow motion is left to run out in the first frame after it.
void EndSlowMotion(SlowMotion& timeManager) {
    if (!timeManager.IsSlowed()) return;
    Time::Scale() == 0 ? timeManager.Release(0) : timeManager.Reset();
}

float Choose(CineFollow mode, float eased, float destination, float camera) {
    return mode == CineFollow::Ignore ? camera : mode == CineFollow::Instant ? destination : eased;
}

}  // namespace

DESCRIBE(CinematicTarget, Record,
         FIELDS(tween, position, followX, followY, wait, duration, zoomScale, zoom, halt, returnToOrigin, onArrival));
DESCRIBE(Cinematic, Record, FIELDS(name, type, letterBox, onComplete, onBegin, pivot, targets, bounds, pause));

void Cinematic::Reset() {
    activated = false;
    if (letterBox) letterBox->Owner().SetActive(false);
}

void Cinematic::TriggerCinematic(Vantrel2DCamera& main, Vector2 cameraPosition) {
    index = -1;
    activated = true;
    onBegin.Raise();
    state = CineState::NextTarget;
    enterPosition = currentPosition = cameraPosition;
    // Set at the start and not cleared by Reset, so a flight that is cut off counts as spent. It
    // only blocks the area; TriggerCinematic itself does not check it.
    dontTrigger = type == TriggerType::TriggerOnce;

    main.shake.TurnOffAllShakes(false);
    if (letterBox) letterBox->Owner().SetActive(true);
    EndSlowMotion(main.timeManager);
}

bool Cinematic::CompleteCinematic(Vantrel2DCamera& main, bool cineFound) {
    const Vector3 target = main.follow.TargetPosition();
    if (!cineFound && IsStartedBy(target.XY())) TriggerCinematic(main, main.follow.CameraPosition());
    if (!activated) return false;
    if (!HasStopsLeft()) return Linger(main, target);
    Fly(main);
    // Updated only while flying. During the hold it stays fixed, so slow steps of the target add
    // up until they exceed the smallest move.
    previousTarget = target;
    return true;
}

bool Cinematic::IsStartedBy(Vector2 target) const {
    return !activated && !dontTrigger && type != TriggerType::ByScript && !targets.empty() && bounds.Contains(target);
}

void Cinematic::Fly(Vantrel2DCamera& main) {
    // Advance only sets the state, and the change of stop happens here. That leg starts from
    // wherever the camera is now, even halfway through the previous one.
    if (index < 0 || state == CineState::NextTarget) NextTarget(main, main.follow.CameraPosition());
    const CinematicTarget* stop = CurrentStop();
    // Either the last stop is done, or a handler raised by NextTarget has asked to advance again,
    // which then happens in the next frame.
    if (!stop || state == CineState::NextTarget) return;
    Follow(*stop, main);
    if (state == CineState::Wait && Clock::Timer(waitTimer, stop->wait)) NextTarget(main, currentPosition);
}

void Cinematic::NextTarget(Vantrel2DCamera& main, Vector2 from) {
    waitTimer = tweenTimer = 0;
    state = CineState::Follow;
    startPosition = from;
    ++index;
    if (!HasStopsLeft()) {
        onComplete.Raise();
        state = CineState::Hold;
    } else if (index == LastIndex()) {
        // Taken before the last stop's zoom starts, while the view still has its old height.
        bottomClamp = currentPosition.y - HalfHeight(main);
        if (letterBox) letterBox->onEvent.Raise();
    }
    if (const CinematicTarget* stop = CurrentStop(); stop && stop->zoom)
        main.zoom.TweenTo(stop->zoomScale, stop->duration);
}

void Cinematic::Follow(const CinematicTarget& stop, Vantrel2DCamera& main) {
    tweenTimer += Time::Delta();
    const float halfHeight = HalfHeight(main);
    const Vector2 camera = main.follow.CameraPosition();
    // Worked out anew each frame, because a zoom changes the half height during the leg.
    const Vector2 destination = Destination(stop, halfHeight);
    const Vector2 eased = Lerp(startPosition, destination, EasingFunction::Run(stop.tween, tweenTimer, stop.duration));
    currentPosition = {Choose(stop.followX, eased.x, destination.x, camera.x),
                       Choose(stop.followY, eased.y, destination.y, camera.y)};

    // Zooming out on the way back must not show what lies below the ground.
    const bool zoomsBack = index == LastIndex() && stop.zoom && stop.returnToOrigin && pivot == CinePivot::BottomCenter;
    if (zoomsBack && destination.y >= currentPosition.y)
        currentPosition.y = std::max(currentPosition.y, bottomClamp + halfHeight);
    main.follow.SetCameraPosition(currentPosition);

    // Follow also runs during a wait or a halt to keep the camera in place. The check of the state
    // makes the arrival be raised once per leg.
    if (tweenTimer < stop.duration || state != CineState::Follow) return;
    stop.onArrival.Raise();
    state = stop.halt ? CineState::Halt : CineState::Wait;
}

Vector2 Cinematic::Destination(const CinematicTarget& stop, float halfHeight) const {
    if (index == LastIndex()) return stop.returnToOrigin ? enterPosition : stop.position;
    // For BottomCenter the stop marks the bottom edge of the view: a stop at height 2 with a half
    // height of 5 puts the camera at 7.
    return pivot == CinePivot::Center ? stop.position : stop.position + Vector2::up * halfHeight;
}

bool Cinematic::Linger(Vantrel2DCamera& main, Vector3 target) {
    if (state == CineState::Hold) {
        if (Distance(target, previousTarget) <= smallestMove) {
            main.follow.SetCameraPosition(currentPosition);
            return true;
        }
        main.follow.ForceTargetSmooth();
        state = CineState::Complete;
    }
    if (type == TriggerType::ByScript) return false;
    // The area keeps the flight activated while the target is inside; otherwise a repeatable one
    // would start again at once.
    if (bounds.Contains(target.XY())) return true;
    main.follow.ForceTargetSmooth();
    activated = false;
    return false;
}

}  // namespace Corvane::Vantrel2DCamera
