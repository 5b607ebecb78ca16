#include "core/maths/easing.h"

#include "platform/prelude.h"

namespace Corvane::EasingFunction {
namespace {

using Maths::pi;

constexpr float overshoot = 1.70158f;

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }
float Back(float t) { return t * t * ((overshoot + 1) * t - overshoot); }
float DeepBack(float t) { return t * t * ((overshoot * 1.525f + 1) * t - overshoot * 1.525f); }

/// A swing that grows towards the end. `period` is in tenths of the whole.
float Swing(float t, float period) {
    if (t == 0 || t == 1) return t;
    return -Expo(t) * std::sin((10 * t - 10 - period / 4) * 2 * pi / period);
}
float Elastic(float t) { return Swing(t, 3); }
float SlowElastic(float t) { return Swing(t, 4.5f); }

float BounceOut(float t) {
    constexpr float steepness = 7.5625f;
    constexpr float length = 2.75f;
    if (t < 1 / length) return steepness * Square(t);
    if (t < 2 / length) return steepness * Square(t - 1.5f / length) + 0.75f;
    if (t < 2.5 / length) return steepness * Square(t - 2.25f / length) + 0.9375f;
    return steepness * Square(t - 2.625f / length) + 0.984375f;
}

// A curve that eases in gives its family's other two.
float Out(float (*in)(float), float t) { return Flip(in(Flip(t))); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : Flip(in(2 - 2 * t) / 2); }

float Bounce(float t) { return Out(BounceOut, t); }

/// One hop of that height between two times.
float Arc(float t, float start, float end, float height) {
    return t <= 0 ? 0 : height * std::sin(pi * (t - start) / (end - start));
}

float TwoBounces(float t) {
    if (t <= 0.6f) return Arc(t, 0, 0.6f, 1);
    return t <= 0.85f ? Arc(t, 0.6f, 0.85f, 0.35f) : Arc(t, 0.85f, 1, 0.15f);
}

}  // namespace

float Run(Tween tween, float t) {
    t = std::min(t, 1.f);
    switch (tween) {
        case Tween::EaseIn: return Square(t);
        case Tween::EaseOut: return Out(Square, t);
        case Tween::EaseInOut: return InOut(Square, t);
        case Tween::EaseInBack: return Back(t);
        case Tween::EaseOutBack: return Out(Back, t);
        case Tween::EaseInOutBack: return InOut(DeepBack, t);
        case Tween::EaseInBounce: return Bounce(t);
        case Tween::EaseOutBounce: return BounceOut(t);
        case Tween::EaseInOutBounce: return InOut(Bounce, t);
        case Tween::EaseInCubic: return Cube(t);
        case Tween::EaseOutCubic: return Out(Cube, t);
        case Tween::EaseInOutCubic: return InOut(Cube, t);
        case Tween::EaseInElastic: return Elastic(t);
        case Tween::EaseOutElastic: return Out(Elastic, t);
        case Tween::EaseInOutElastic: return InOut(SlowElastic, t);
        case Tween::EaseInExpo: return Expo(t);
        case Tween::EaseOutExpo: return Out(Expo, t);
        case Tween::EaseInOutExpo: return InOut(Expo, t);
        case Tween::EaseInSine: return Sine(t);
        case Tween::EaseOutSine: return Out(Sine, t);
        case Tween::EaseInOutSine: return InOut(Sine, t);
        case Tween::Spike: return Square(t <= 0.5f ? 2 * t : 2 - 2 * t);
        case Tween::Gravity: return Arc(t, 0, 1, 1);
        case Tween::GravityBounce: return TwoBounces(t);
        case Tween::GravitySingleBounce: return t <= 0.75f ? Arc(t, 0, 0.75f, 1) : Arc(t, 0.75f, 1, 0.2f);
        case Tween::OnOff: return t > 0.5f ? 1 : 0;
        case Tween::Linear: return t;
        case Tween::Sin: return Arc(t, 0, 0.5f, 1);
    }
    throw std::out_of_range("there is no such easing curve");
}

}  // namespace Corvane::EasingFunction
