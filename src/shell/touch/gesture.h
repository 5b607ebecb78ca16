#pragma once

#include "platform/prelude.h"

// Positions and distances are in pixels, and times in seconds.
namespace TovaleeAdventure {

/// What one pointer has done since it came down.
class ActiveGesture {
public:
    ActiveGesture(int inputId, Vector2 startPosition, double startTime);

    void SubmitPoint(Vector2 position, double time);
    double Duration() const { return EndTime - StartTime; }

    int InputId;
    double StartTime;
    double EndTime;
    Vector2 StartPosition;
    Vector2 PreviousPosition;
    Vector2 EndPosition;
    int Samples = 1;
    float SwipeDirectionSameness = 1;  ///< 1 for a path that runs straight away from its start.
    float TravelDistance = 0;

private:
    Vector2 sumOfDirections;
};

struct SwipeInput {
    explicit SwipeInput(const ActiveGesture& gesture);

    int InputId;
    Vector2 StartPosition;
    Vector2 PreviousPosition;
    Vector2 EndPosition;
    Vector2 SwipeDirection;
    float SwipeVelocity;
    float TravelDistance;
    double SwipeDuration;
    float SwipeSameness;
};

struct TapInput {
    explicit TapInput(const ActiveGesture& gesture);

    Vector2 PressPosition;
    Vector2 ReleasePosition;
    double TapDuration;
    float TapDrift;
    double TimeStamp;
};

}  // namespace TovaleeAdventure
