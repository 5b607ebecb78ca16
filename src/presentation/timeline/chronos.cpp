/*
 * Plays timed changes to component members. In each late frame a track adds the frame's delta to
 * its own clock and hands the time to its actions, which write through their FieldChange and raise
 * their events. Whether anything still runs is passed back up, and Chronos switches itself off
 * when no track does.
 */
#include "presentation/timeline/chronos.h"

namespace Corvane::TaldorEngine::Timeline {

DESCRIBE(Action, Record,
         FIELDS(fieldChange, onActionEnter, onActionStay, type, tween, startTime, endTime, enterFoldOut, stayFoldOut,
                eventsFoldOut));
DESCRIBE(Track, Record, FIELDS(type, sceneObject, action));
// After the level's late frame and before the sprite managers, so that what it sets is shown in the same frame.
DESCRIBE(Chronos, Component, FIELDS(track), METHODS(Reset), WATCHED(time, time), PRIORITY(-100));

bool Action::Execute(float time) {
    if (time < startTime) return time < endTime;

    const bool interpolates = type == ActionType::Interpolate;
    if (!progress.actionUsed || (interpolates && time <= endTime)) {
        ApplyState(time);
    } else if (interpolates && !progress.reachedEnd) {
        // No frame need fall on the window's very end.
        ApplyChange(Duration());
    }
    return time < endTime;
}

void Action::ApplyState(float time) {
    // A frame that jumps the window still lands on its end: for 1 to 3, a first call at 3.5 gives
    // an elapsed time of 2, not 2.5.
    ApplyChange(time > endTime ? Duration() : time - startTime);
    UseEvent();
}

void Action::ApplyChange(float elapsed) {
    if (!fieldChange.component) return;
    progress.actionUsed = true;
    if (type == ActionType::Set) return fieldChange.Set();

    // Captured at the first write rather than on enable, so an action starts from whatever earlier
    // ones left in the member.
    if (!std::exchange(progress.initStartValue, true)) fieldChange.CaptureStart();
    progress.reachedEnd = elapsed >= Duration();
    fieldChange.Interpolate(elapsed, Duration(), tween);
}

void Action::UseEvent() {
    if (!std::exchange(progress.eventUsed, true)) onActionEnter.Raise();
    if (onActionStay.WiredCount() > 0) onActionStay.Raise();
}

bool Track::Exeucte() {
    time += Time::Delta();
    bool isRunning = false;
    // The |= does not short-circuit, so later actions still get their frame after one has returned
    // true.
    for (Action& each : action) isRunning |= each.Execute(time);
    if (isRunning) return !hasCompleted;

    if (type == TrackType::Loop) Reset();
    // Set after Reset, which clears it: a loop starts again from 0 but reports false from its
    // second pass on.
    hasCompleted = true;
    return false;
}

void Track::Reset() {
    time = 0;
    hasCompleted = false;
    for (Action& each : action) each.Reset();
}

void Chronos::Reset() {
    for (Track& each : track) each.Reset();
}

void Chronos::WhenEnabled() {
    Reset();
    time = 0;
}

void Chronos::EachLateFrame() {
    time += Time::Delta();
    bool isRunning = false;
    for (Track& each : track) isRunning |= each.Exeucte();
    if (!isRunning) SetEnabled(false);
}

}  // namespace Corvane::TaldorEngine::Timeline
