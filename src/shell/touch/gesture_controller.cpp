/*
 * Follows each pointer from press to release and judges whether it made a swipe or a tap. The
 * input manager's events drive it: a press opens an entry in activeGestures under the pointer's
 * id, drags extend it, and a release takes it out and tests it. The swipe test also runs on each
 * drag, to announce a possible swipe early.
 */
#include "shell/touch/gesture_controller.h"

#include "platform/render/screen.h"

namespace TovaleeAdventure {

DESCRIBE(GestureController, Component,
         FIELDS(inputManager, maxTapDuration, maxTapDrift, maxSwipeDuration, minSwipeDistance,
                swipeDirectionSamenessThreshold, label, Pressed, PotentiallySwiped, Swiped, Tapped, OnReleasedEvent));

void GestureController::WhenCreated() {
    inputManager->Pressed.Add(this, &GestureController::OnPressed);
    inputManager->Dragged.Add(this, &GestureController::OnDragged);
    inputManager->Released.Add(this, &GestureController::OnReleased);
}

// This replaces whatever content set: a screen 1080 pixels wide asks for 108 pixels of travel.
void GestureController::WhenStarted() { minSwipeDistance = Platform::Screen::Size().x * 0.1f; }

void GestureController::OnPressed(PointerInput input, double time) {
    // The id is passed twice, as the map's key and as the gesture's first argument. A repeated
    // press of a known id leaves the running gesture alone.
    const auto [entry, isNew] = activeGestures.try_emplace(input.InputId, input.InputId, input.Position, time);
    if (!isNew) return;
    DebugInfo(entry->second);
    Pressed.Raise(SwipeInput(entry->second));
}

void GestureController::OnDragged(PointerInput input, double time) {
    const auto entry = activeGestures.find(input.InputId);
    if (entry == activeGestures.end()) return;
    ActiveGesture& gesture = entry->second;
    gesture.SubmitPoint(input.Position, time);
    if (IsValidSwipe(gesture)) PotentiallySwiped.Raise(SwipeInput(gesture));
    DebugInfo(gesture);
}

void GestureController::OnReleased(PointerInput input, double time) {
    // The entry leaves the map before handlers run, and the extracted node keeps the gesture alive
    // until the function returns.
    const auto entry = activeGestures.extract(input.InputId);
    if (!entry) return;
    ActiveGesture& gesture = entry.mapped();
    gesture.SubmitPoint(input.Position, time);
    if (IsValidSwipe(gesture)) Swiped.Raise(SwipeInput(gesture));
    if (IsValidTap(gesture)) Tapped.Raise(TapInput(gesture));
    DebugInfo(gesture);
    OnReleasedEvent.Raise();
}

bool GestureController::IsValidSwipe(const ActiveGesture& gesture) const {
    return gesture.TravelDistance >= minSwipeDistance && gesture.Duration() <= maxSwipeDuration &&
           gesture.SwipeDirectionSameness >= swipeDirectionSamenessThreshold;
}

bool GestureController::IsValidTap(const ActiveGesture& gesture) const {
    // The path's length counts, not the distance from the start, so a wiggle that returns to its
    // start can still be too long.
    return gesture.TravelDistance <= maxTapDrift && gesture.Duration() <= maxTapDuration;
}

void GestureController::DebugInfo(const ActiveGesture& gesture) {
    if (!label) return;
    label->SetText(fmt::format(
        "ID: {}\nStart Position: ({}, {})\nPosition: ({}, {})\nDuration: {}\nSameness: {}\nTravel distance: {}\n"
        "Samples: {}\nRealtime since startup: {}\nStarting Timestamp: {}\nEnding Timestamp: {}",
        gesture.InputId, gesture.StartPosition.x, gesture.StartPosition.y, gesture.EndPosition.x, gesture.EndPosition.y,
        gesture.Duration(), gesture.SwipeDirectionSameness, gesture.TravelDistance, gesture.Samples,
        Time::PreciseRealNow(), gesture.StartTime, gesture.EndTime));
}

}  // namespace TovaleeAdventure
