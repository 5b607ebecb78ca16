/*
 * Plays timed steps against one running clock. Advance adds the frame's time and plays pass after
 * pass; PlayPass shows each step and takes its length off the clock once it is done, so that time
 * left over flows into the next step. End marks the tween over before it runs the closing
 * callbacks.
 */
#include "platform/tween/tween_state.h"

#include "platform/scene/guard.h"

namespace Platform {

void TweenState::Advance(float seconds) {
    constexpr int mostPassesAFrame = 1000;

    if (!std::exchange(hasStarted, true) && onStart) Guarded(owner.GetHandle(), onStart);
    stepTime += seconds;
    for (int passes = 0; passes < mostPassesAFrame; ++passes) {
        const float before = stepTime;
        if (!PlayPass()) return;
        stepsDone = 0;
        if (++pass >= loops && loops != TweenSequence::forever) return End(true);
        // Passes that take no time would never use the frame up.
        if (stepTime == before && loops == TweenSequence::forever) return;
    }
}

void TweenState::Kill() {
    if (IsPlaying()) End(false);
}

bool TweenState::PlayPass() {
    const bool backwards = loopKind == TweenSequence::Loop::Yoyo && pass % 2 == 1;
    for (; IsPlaying() && stepsDone < steps.size(); ++stepsDone) {
        // With three steps, a backward pass plays 2, 1, 0.
        const Step& step = steps[backwards ? steps.size() - 1 - stepsDone : stepsDone];
        if (!step.target) {
            Kill();
            return false;
        }
        const float length = step.seconds;
        // A step of zero seconds goes straight to 1, with no division by zero.
        const float fraction = stepTime < length ? stepTime / length : 1;
        Guarded(owner.GetHandle(), [&] { step.show(backwards ? 1 - fraction : fraction); });
        if (stepTime < length) return false;
        stepTime -= length;
    }
    return IsPlaying();
}

void TweenState::End(bool completed) {
    isOver = true;
    if (completed && onComplete) Guarded(owner.GetHandle(), onComplete);
    if (owner && onKill) Guarded(owner.GetHandle(), onKill);
}

}  // namespace Platform
