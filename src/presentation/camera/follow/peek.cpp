/*
 * Works out how far the view has slid from a counter that runs up while a peek is asked for and
 * down afterwards. Velocity and MovePastClamps both lead to Step, and ignoreClamps lets only one
 * of them through, so a peek is not applied twice. PeekNow and PeekReverse return the whole
 * offset, which Step turns into a move.
 */
#include "presentation/camera/follow/peek.h"

#include "core/utility/clock.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(Peek, Record, FIELDS(enable, ignoreClamps, time, distance, buttonA, buttonB, directionA, directionB));

void Peek::PeekDirection(Vector2 direction) {
    tempPeek = true;
    tempDirection = direction;
}

void Peek::Reset() {
    counter = 0;
    tempPeek = false;
    tempDirection = appliedOffset = {};
}

Vector2 Peek::Velocity(Follow& follow) { return !ignoreClamps && CanPeek(follow) ? Step(follow) : Vector2::zero; }

void Peek::MovePastClamps(Follow& follow) {
    if (!ignoreClamps || !CanPeek(follow) || follow.highlightTarget.IsActive()) return;
    follow.SetCameraPosition(follow.CameraPosition() + Step(follow));
}

bool Peek::CanPeek(const Follow& follow) const { return enable && !follow.IsUser() && !follow.usingAutoRail; }

Vector2 Peek::Step(Follow& follow) {
    const std::optional<Vector2> request = TakeRequest();
    const Vector2 offset = request ? PeekNow(follow, request->Normalized()) : PeekReverse(follow);

    // Where no snap has taken the last offset away, the camera still carries it.
    const Vector2 change = offset - std::exchange(appliedOffset, offset);
    // When the offset grows from 2 to 2.5, a snapping axis moves by 2.5 and any other by 0.5.
    return {follow.CanSnapX() ? offset.x : change.x, follow.CanSnapY() ? offset.y : change.y};
}

std::optional<Vector2> Peek::TakeRequest() {
    const bool holdsA = Input::KeyHeld(buttonA);
    // Two held keys cancel out and leave the choice to a request from code.
    if (holdsA != Input::KeyHeld(buttonB)) return holdsA ? directionA : directionB;
    if (std::exchange(tempPeek, false)) return tempDirection;
    return {};
}

Vector2 Peek::PeekNow(Follow& follow, Vector2 direction) {
    follow.ForceTargetClamp(direction.x != 0, direction.y != 0);
    tempDirection = direction;
    if (time <= 0) return direction * distance;
    Clock::TimerExpired(counter, time);
    // With time 0.25 and distance 5, a counter of 0.1 gives an offset of 2.
    return direction * distance * counter / time;
}

Vector2 Peek::PeekReverse(Follow& follow) {
    if (counter <= 0) return {};
    const bool onX = tempDirection.x != 0;
    const bool onY = tempDirection.y != 0;
    // The same counter runs back, so a peek let go halfway needs only half the time to return.
    counter = time > 0 ? std::max(counter - Time::Delta(), 0.f) : 0;
    if (counter == 0) {
        follow.ForceTargetSmooth(onX, onY);
        return {};
    }
    follow.ForceTargetClamp(onX, onY);
    return tempDirection.Normalized() * distance * counter / time;
}

}  // namespace Corvane::Vantrel2DCamera
