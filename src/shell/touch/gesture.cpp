/*
 * Adds up one pointer's path sample by sample, then condenses it into what swipe and tap events
 * carry. SubmitPoint keeps running totals, so no list of points is needed. SwipeInput and TapInput
 * copy their figures from the gesture.
 */
#include "shell/touch/gesture.h"

namespace TovaleeAdventure {

ActiveGesture::ActiveGesture(int inputId, Vector2 startPosition, double startTime)
    : InputId(inputId),
      StartTime(startTime),
      EndTime(startTime),
      StartPosition(startPosition),
      EndPosition(startPosition) {}

void ActiveGesture::SubmitPoint(Vector2 position, double time) {
    // Time advances even while the pointer rests, so a hold counts towards the duration.
    EndTime = time;
    const Vector2 step = position - EndPosition;
    const float length = step.Length();
    if (Maths::Approximately(length, 0)) return;

    PreviousPosition = std::exchange(EndPosition, position);
    TravelDistance += length;
    sumOfDirections += step / length;
    const Vector2 meanDirection = sumOfDirections / static_cast<float>(Samples++);
    // The more the path turns, the shorter the mean of its unit steps. 10 right then 10 up gives
    // (0.5, 0.5) and a sameness of about 0.71; 10 right then 5 back gives 0.
    SwipeDirectionSameness = Dot((position - StartPosition).Normalized(), meanDirection);
}

SwipeInput::SwipeInput(const ActiveGesture& gesture)
    : InputId(gesture.InputId),
      StartPosition(gesture.StartPosition),
      PreviousPosition(gesture.PreviousPosition),
      EndPosition(gesture.EndPosition),
      SwipeDirection((EndPosition - StartPosition).Normalized()),
      SwipeVelocity(gesture.Duration() > 0 ? static_cast<float>(gesture.TravelDistance / gesture.Duration()) : 0),
      TravelDistance(gesture.TravelDistance),
      SwipeDuration(gesture.Duration()),
      SwipeSameness(gesture.SwipeDirectionSameness) {}

TapInput::TapInput(const ActiveGesture& gesture)
    : PressPosition(gesture.StartPosition),
      ReleasePosition(gesture.EndPosition),
      TapDuration(gesture.Duration()),
      TapDrift(gesture.TravelDistance),
      TimeStamp(gesture.EndTime) {}

}  // namespace TovaleeAdventure
