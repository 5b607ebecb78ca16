#pragma once

#include "platform/prelude.h"

/// Timers over a float that the caller owns. Each call advances it by the frame time, or by the step inside a
/// physics step.
namespace Corvane::Clock {

/// True on the call that reaches the duration, after which it starts again from exactly 0.
inline bool Timer(float& value, float duration, float deltaTime = Time::Delta()) {
    value += deltaTime;
    if (value < duration) return false;
    value = 0;
    return true;
}

/// A Timer for a repeated event that a period of 0 switches off.
inline bool Every(float& value, float period) { return period > 0 && Timer(value, period); }

/// True from the call after the one that reached the duration, until the caller resets the value.
inline bool TimerExpired(float& value, float duration, float deltaTime = Time::Delta()) {
    const bool expired = value >= duration;
    value = expired ? duration : Maths::Clamp(value + deltaTime, 0.f, duration);
    return expired;
}

/// TimerExpired on a clock that runs on in a pause.
inline bool TimerExpiredUnscaled(float& value, float duration) {
    return TimerExpired(value, duration, Time::UnscaledDelta());
}

/// True while counting, and false from then on.
inline bool TimerInverseExpired(float& value, float duration) { return !TimerExpired(value, duration); }

/// True while counting; false once, and then it counts again.
inline bool TimerInverse(float& value, float duration) {
    if (!TimerExpired(value, duration)) return true;
    value = 0;
    return false;
}

/// Counts down. True from the call after the one that reached the limit.
inline bool TimerReverse(float& value, float limit) {
    const bool expired = value <= limit;
    value = std::max(value - Time::Delta(), limit);
    return expired;
}

}  // namespace Corvane::Clock
