/*
 * Lowers the global time scale and leads it back. Set stores a request and Execute advances it by
 * unscaled time, so the slowdown does not stretch its own recovery.
 */
#include "presentation/camera/effects/slow_motion.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// The lowest scale, since 0 would read as a pause, and also the shortest duration.
constexpr float slowMotionLimit = 0.001f;
constexpr float highestScale = 0.99f;

}  // namespace

void SlowMotion::Set(float scale, float seconds, bool isConstant) {
    currentTimeScale = startValue = Maths::Clamp(scale, slowMotionLimit, highestScale);
    duration = std::max(seconds, slowMotionLimit);
    constant = isConstant;
    counter = 0;
    slowMotion = true;
    timeScaleWasPaused = Time::Scale() == 0;
    if (!timeScaleWasPaused) Time::SetScale(startValue);
}

void SlowMotion::Execute() {
    if (Time::Scale() == 0) {
        timeScaleWasPaused = true;
        return;
    }
    // The first step after a pause restores the scale kept from before it, or one that Set stored
    // during it.
    if (std::exchange(timeScaleWasPaused, false) && slowMotion) Time::SetScale(currentTimeScale);
    currentTimeScale = Time::Scale();
    if (!slowMotion || constant || currentTimeScale == 1) return;

    counter += Time::UnscaledDelta();
    // From 0.5 over 2 seconds, the scale reads 0.75 after 1 second.
    Time::SetScale(Maths::Lerp(startValue, 1, counter / duration));
    if (counter >= duration || Time::Scale() >= 1) Reset();
}

void SlowMotion::Reset() {
    *this = {};
    Time::SetScale(1);
}

}  // namespace Corvane::Vantrel2DCamera
