/*
 * Runs a small state machine between a request to fire and the shot itself. AnimationNotPlaying
 * takes the request in Ready and goes to Active; an animation event then moves the state on
 * through Shoot, and the next call releases the shot.
 */
#include "core/characters/wait_for_animation.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WaitForAnimation, Record, FIELDS(wait, waitTime, weaponAnimation, extraSignal, spriteEngine));

bool WaitForAnimation::AnimationNotPlaying(bool& fire, float& counter, AnimationSignals& signals) {
    if (!wait) return true;
    const auto releaseShot = [&](AnimState next) {
        state = next;
        counter = Maths::largest;
        fire = true;
        return true;
    };

    switch (state) {
        case AnimState::Ready:
            if (!std::exchange(fire, false)) return true;
            state = AnimState::Active;
            // After an earlier shot this sends false for one frame, and Active sends true from the
            // next.
            Signal(signals, !std::exchange(needToClear, false));
            break;
        case AnimState::Active:
        case AnimState::Wait: Signal(signals, true); break;
        case AnimState::ShootAndComplete: return releaseShot(AnimState::Ready);
        // Wait then holds further shots back until AnimationComplete.
        case AnimState::ShootAndWait: Signal(signals, true); return releaseShot(AnimState::Wait);
        case AnimState::Block: break;
    }
    return false;
}

void WaitForAnimation::AnimationComplete() {
    state = AnimState::Ready;
    needToClear = true;
}

void WaitForAnimation::Reset() {
    state = AnimState::Ready;
    needToClear = false;
}

void WaitForAnimation::BlockIfReady() {
    // A shot already under way is not interrupted.
    if (state == AnimState::Ready) state = AnimState::Block;
}

void WaitForAnimation::Shoot(AnimState next) {
    // An event that arrives after Reset finds Ready and is dropped, so it releases no shot.
    if (state == AnimState::Ready) return;
    state = next;
    needToClear = true;
}

void WaitForAnimation::Signal(AnimationSignals& signals, bool raised) const {
    signals.Set(weaponAnimation, raised);
    if (spriteEngine) raised ? spriteEngine->SetSignal(extraSignal) : spriteEngine->SetSignalFalse(extraSignal);
}

}  // namespace Corvane::TaldorEngine
