#include "combat/effects/slow_motion.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SlowMotion, ReactionBehaviour, FIELDS(intensity, duration, type));

void SlowMotion::Activate(ImpactPacket&) {
    slowMotion = this;
    inSlowMotion = true;
    counter = 0;
    duration = std::max(duration, 0.001f);
    startValue = currentTimeScale = Maths::Clamp(intensity, intensityLimit, 0.99f);
    Time::SetScale(startValue);
}

void SlowMotion::Run() {
    if (!inSlowMotion) return;
    if (Time::Scale() == 0) {
        if (slowMotion) slowMotion->timeScaleWasPaused = true;
    } else if (!slowMotion || slowMotion->Advance()) {
        Time::SetScale(1);
        Reset();
    }
}

void SlowMotion::Reset() {
    inSlowMotion = false;
    slowMotion = nullptr;
}

bool SlowMotion::Advance() {
    // Whoever ended the pause may have restored another scale.
    if (std::exchange(timeScaleWasPaused, false)) Time::SetScale(currentTimeScale);
    currentTimeScale = Time::Scale();
    if (currentTimeScale == 1) return true;

    counter += Time::UnscaledDelta();
    if (type == SlowMotionType::Lerp) Time::SetScale(Maths::Lerp(startValue, 1, counter / duration));
    return counter >= duration;
}

}  // namespace Corvane::TaldorEngine
