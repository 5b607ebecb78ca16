/*
 * Advances the clocks once a frame, then lets the physics clock follow the game clock in fixed
 * steps until less than one step is left.
 */
#include "platform/frame/time.h"

#include <algorithm>

namespace Platform {

void Time::SetScale(float value) {
    // The limit bounds the physics steps of one frame.
    constexpr float fastest = 100;
    // At 100, the longest frame of 0.1 s spans 10 s, or about 500 steps. NaN fails the comparison
    // and gives 0.
    scale = value > 0 ? std::min(value, fastest) : 0;
}

void Time::BeginFrame(float realSeconds) {
    ++frame;
    unscaledDelta = std::min(realSeconds, longestFrame);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    realNow += realSeconds;
}

bool Time::NextPhysicsStep() {
    // The call that returns false also clears the flag, which returns Delta() and Now() to the
    // frame's own values.
    inPhysicsStep = physicsNow + physicsStep <= now;
    if (inPhysicsStep) physicsNow += physicsStep;
    return inPhysicsStep;
}

}  // namespace Platform
