/*
 * Turns a jump's height and duration into a constant downward acceleration, which is then added to
 * the vertical velocity frame by frame.
 */
#include "core/characters/gravity.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Gravity, Record, FIELDS(jumpHeight, jumpTime, multiplier, terminalVelocity));

void Gravity::Initialize() {
    const float riseTime = jumpTime / 2;
    // With the defaults, riseTime is 0.375, which gives about -56.9 here and a take-off speed of
    // about 21.3.
    acceleration = riseTime == 0 ? 0 : -2 * jumpHeight / (riseTime * riseTime);
    takeOffSpeed = riseTime * std::abs(acceleration);
    lastChange = 0;
    terminalVelocity = std::abs(terminalVelocity);
    if (multiplier <= 0) multiplier = 1;
}

void Gravity::Execute(bool onSurface, Vector2& velocity) {
    velocity.y = onSurface ? 0 : std::max(velocity.y, -terminalVelocity);
    lastChange = (velocity.y < 0 ? acceleration * multiplier : acceleration) * Time::Delta();
    velocity.y += lastChange;
}

}  // namespace Corvane::TaldorEngine
