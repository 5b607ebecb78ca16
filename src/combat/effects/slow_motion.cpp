#include "combat/effects/slow_motion.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SlowMotion, ReactionBehaviour, FIELDS(intensity, duration, type, active));

void SlowMotion::Activate(ImpactPacket&) {
    slowMotion = this;
    inSlowMotion = true;
    Time::SetScale(Maths::Clamp(intensity, intensityLimit, 0.99f));
    counter = 0;
    active = true;
    duration = std::max(duration, 0.001f);
    startValue = currentTimeScale = Time::Scale();
}

void SlowMotion::Run() {
    if (!inSlowMotion) return;
    if (slowMotion) {
        if (slowMotion->Advance()) Reset();
    } else if (Time::Scale() != 0) {
        // The one in charge is gone, and nothing else would bring the game back to speed.
        Time::SetScale(1);
        Reset();
    }
}

void SlowMotion::Reset() {
    inSlowMotion = false;
    slowMotion = nullptr;
}

bool SlowMotion::Advance() {
    if (Time::Scale() == 0) {
        timeScaleWasPaused = true;
        return false;
    }
    // Whoever ended the pause may have restored another scale.
    if (std::exchange(timeScaleWasPaused, false) && active) Time::SetScale(currentTimeScale);
    currentTimeScale = Time::Scale();
    if (currentTimeScale == 1 || !active) return true;

    counter += Time::UnscaledDelta();
    if (type == SlowMotionType::Lerp) {
        Time::SetScale(startValue + (1 - startValue) * Maths::Clamp01(counter / duration));
    }
    if (counter < duration) return false;
    Time::SetScale(1);
    active = false;
    return true;
}

}  // namespace Corvane::TaldorEngine
