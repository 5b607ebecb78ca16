#pragma once

#include "core/characters/animation_signals.h"

namespace Corvane::TaldorEngine {

/// Holds a shot back until the weapon's animation says when, and keeps that animation's signal raised meanwhile.
class WaitForAnimation {
    DESCRIBED(WaitForAnimation);

public:
    enum class AnimState { Ready, Active, ShootAndComplete, ShootAndWait, Wait, Block };

    bool wait = false;  ///< Off, every shot passes at once.
    float waitTime = 0;
    Name weaponAnimation;  ///< Raised on the holder.
    Name extraSignal;      ///< Raised on `spriteEngine`, the weapon's own.
    Ref<SignalPlayer> spriteEngine;

    AnimState state = AnimState::Ready;

    /// Whether the weapon may go on this frame. It takes a request to `fire` away, and later hands it back with the
    /// fire-rate `counter` run out.
    bool AnimationNotPlaying(bool& fire, float& counter, AnimationSignals& signals);

    // For the animation's events.
    void AnimationComplete();
    void ShootAndAnimationComplete() { Shoot(AnimState::ShootAndComplete); }
    void ShootAndWaitForAnimation() { Shoot(AnimState::ShootAndWait); }

    void Reset();
    void Unblock() { state = AnimState::Ready; }
    void BlockIfReady();

private:
    void Shoot(AnimState next);
    void Signal(AnimationSignals& signals, bool raised) const;

    bool needToClear = false;  ///< The next shot drops the signal for a frame, so that the animation starts over.
};

}  // namespace Corvane::TaldorEngine
