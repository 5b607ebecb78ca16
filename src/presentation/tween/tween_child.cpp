/*
 * Plays one step of a chain: Run takes the start value and the target on its first call, waits out
 * the delay, then adds each frame's time and writes the eased value to the subject. When the time
 * is up, the step either arms itself for another loop or goes inactive and raises onComplete.
 */
#include "presentation/tween/tween_child.h"

#include "core/utility/clock.h"

namespace Corvane {

DESCRIBE(TweenChild, Record,
         FIELDS(act, target, time, tween, delay, speed, loopLimit, parallel, axis, interpolate, onComplete, curve));

void TweenChild::Reactivate(bool resetAll) {
    active = init = true;
    if (resetAll) loopCount = 0;
}

void TweenChild::Run(const TweenSubject& subject, bool unscaledTime) {
    // The start value is read before the delay, so an interpolating act overwrites changes made to
    // the subject during the wait.
    if (init) Begin(subject);
    if (!Clock::TimerExpired(delayCounter, delay)) return;

    const float deltaTime = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    counter += deltaTime;
    InterpolateTween(deltaTime, EasingFunction::Run(tween, counter, time), subject);
    if (counter < time) return;

    // Keeps loopCount, so a limit of 3 gives three plays. Each reads its start value afresh, which
    // lets a relative move travel on from where the last one ended.
    if (TweenLoop::PlaysAgain(loopCount, loopLimit)) return Reactivate(false);
    active = false;
    // Raised from a copy, since a listener that adds a step to the chain moves this one.
    Event<>(onComplete).Raise();
}

void TweenChild::Begin(const TweenSubject& subject) {
    init = false;
    memory = counter = delayCounter = 0;
    from = SetTween::Get(act, subject);
    tempTarget = SetTween::IsRelative(act) ? from + target : target;
}

void TweenChild::InterpolateTween(float deltaTime, float eased, const TweenSubject& subject) {
    const Interpolate kind = SetTween::InterpolationOf(act);
    Transform* place = subject.Place();
    if (!place || (interpolate && interpolate != kind)) return;

    const auto spin = [&] { return SetTween::TurnRate(memory, deltaTime, speed, time); };
    switch (kind) {
        case Interpolate::Float:
            if (axis && axis != SetTween::AxisOf(act)) return;
            // Unclamped, so an eased value past 1 overshoots: 1.1 on a move from 0 to 10 gives 11.
            return SetTween::Set(act, LerpUnclamped(from, tempTarget, eased), subject);
        case Interpolate::Rotation: return place->Rotate(SetTween::DirectionOf(act) * spin());
        case Interpolate::RotateAround: return place->RotateAround(tempTarget, SetTween::DirectionOf(act), spin());
        case Interpolate::Quaternion:
            return place->SetRotation(
                LerpUnclamped(Quaternion::FromEuler(from), Quaternion::FromEuler(tempTarget), eased));
        default: return;
    }
}

}  // namespace Corvane
