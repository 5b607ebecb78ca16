/*
 * Maps a tween's time to its progress. Each family has a single ease-in formula, and Out and InOut
 * derive the other two shapes by mirroring it.
 */
#include "platform/tween/ease.h"

#include "platform/maths/scalar.h"

namespace Platform {
namespace {

// Each curve is written as an ease in; Out and InOut mirror it.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * Maths::pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
    // Progress first dips below 0: at t = 0.5 it is about -0.088.
    constexpr float overshoot = 1.70158f;  // Goes ten per cent past the end.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
    // Returning the ends directly keeps them free of rounding and holds times outside 0..1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::InOutBack: return InOut(Back, time);
    }
    // Linear ends up here, its progress being the time itself.
    return time;
}

}  // namespace Platform
