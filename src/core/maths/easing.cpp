/*
 * Turns linear progress into eased progress. A family is written once, as a curve that eases in,
 * and `Out` and `InOut` derive its other two by flipping time and value; the bounces start from
 * the curve that eases out instead. The arcs that return to 0 are pieced together from half sine
 * waves, except `Spike`, which is a square run up and back. `Run` caps the time and picks the
 * curve, and nothing here keeps state between calls.
 */
#include "core/maths/easing.h"

#include "platform/prelude.h"

namespace Corvane::EasingFunction {
namespace {

using Maths::pi;

// Makes `Back` dip to about -0.1, near t = 0.42, before it climbs to 1.
constexpr float overshoot = 1.70158f;

float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * pi / 2); }
// The formula alone would give 2^-10, about 0.001, at 0, so the start is set apart to be exactly
// 0.
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }
float Back(float t) { return t * t * ((overshoot + 1) * t - overshoot); }
// Dips to about -0.2, which `InOut` halves, so the combined curve undershoots by the same 0.1 as
// `Back`.
float DeepBack(float t) { return t * t * ((overshoot * 1.525f + 1) * t - overshoot * 1.525f); }

/// A swing that grows towards the end. `period` is in tenths of the whole.
float Swing(float t, float period) {
    if (t == 0 || t == 1) return t;
    // The shift by a quarter period puts the sine at -1 when t = 1, so the last swing arrives at
    // its full height of 1.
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

// Flipping twice restores a curve, so `Out` also turns one that eases out into one that eases in.
float Bounce(float t) { return Out(BounceOut, t); }

/// One hop of that height between two times.
float Arc(float t, float start, float end, float height) {
    // Cut off before 0 but not after `end`, where the sine turns negative, so callers choose the
    // hop that holds `t`.
    return t <= 0 ? 0 : height * std::sin(pi * (t - start) / (end - start));
}

float TwoBounces(float t) {
    if (t <= 0.6f) return Arc(t, 0, 0.6f, 1);
    return t <= 0.85f ? Arc(t, 0.6f, 0.85f, 0.35f) : Arc(t, 0.85f, 1, 0.15f);
}

}  // namespace

float EaseIn(float t) { return Square(t); }
float EaseOut(float t) { return Out(Square, t); }
float EaseInOut(float t) { return InOut(Square, t); }
float EaseInBack(float t) { return Back(t); }
float EaseOutBack(float t) { return Out(Back, t); }
float EaseInOutBack(float t) { return InOut(DeepBack, t); }
float EaseInBounce(float t) { return Bounce(t); }
float EaseOutBounce(float t) { return BounceOut(t); }
float EaseInOutBounce(float t) { return InOut(Bounce, t); }
float EaseInCubic(float t) { return Cube(t); }
float EaseOutCubic(float t) { return Out(Cube, t); }
float EaseInOutCubic(float t) { return InOut(Cube, t); }
float EaseInElastic(float t) { return Elastic(t); }
float EaseOutElastic(float t) { return Out(Elastic, t); }
float EaseInOutElastic(float t) { return InOut(SlowElastic, t); }
float EaseInExpo(float t) { return Expo(t); }
float EaseOutExpo(float t) { return Out(Expo, t); }
float EaseInOutExpo(float t) { return InOut(Expo, t); }
float EaseInSine(float t) { return Sine(t); }
float EaseOutSine(float t) { return Out(Sine, t); }
float EaseInOutSine(float t) { return InOut(Sine, t); }
// Climbs to 1 at the middle and falls back the same way: 0.25 and 0.75 both give 0.25.
float Spike(float t) { return Square(t <= 0.5f ? 2 * t : 2 - 2 * t); }
float Gravity(float t) { return Arc(t, 0, 1, 1); }
float GravityBounce(float t) { return TwoBounces(t); }
float GravitySingleBounce(float t) { return t <= 0.75f ? Arc(t, 0, 0.75f, 1) : Arc(t, 0.75f, 1, 0.2f); }
float OnOff(float t) { return t > 0.5f ? 1 : 0; }
float Linear(float t) { return t; }
// The hop ends at 0.5 and the sine runs on, so this is a full wave: 1 at 0.25 and -1 at 0.75.
float Sin(float t) { return Arc(t, 0, 0.5f, 1); }

float Run(Tween tween, float t) {
    // Without the cap, curves would run on past their end: `Spike` at 1.5 would be back at 1. A
    // negative time still goes through, and `EaseIn` at -0.5 gives 0.25.
    t = std::min(t, 1.f);
    switch (tween) {
        case Tween::EaseIn: return EaseIn(t);
        case Tween::EaseOut: return EaseOut(t);
        case Tween::EaseInOut: return EaseInOut(t);
        case Tween::EaseInBack: return EaseInBack(t);
        case Tween::EaseOutBack: return EaseOutBack(t);
        case Tween::EaseInOutBack: return EaseInOutBack(t);
        case Tween::EaseInBounce: return EaseInBounce(t);
        case Tween::EaseOutBounce: return EaseOutBounce(t);
        case Tween::EaseInOutBounce: return EaseInOutBounce(t);
        case Tween::EaseInCubic: return EaseInCubic(t);
        case Tween::EaseOutCubic: return EaseOutCubic(t);
        case Tween::EaseInOutCubic: return EaseInOutCubic(t);
        case Tween::EaseInElastic: return EaseInElastic(t);
        case Tween::EaseOutElastic: return EaseOutElastic(t);
        case Tween::EaseInOutElastic: return EaseInOutElastic(t);
        case Tween::EaseInExpo: return EaseInExpo(t);
        case Tween::EaseOutExpo: return EaseOutExpo(t);
        case Tween::EaseInOutExpo: return EaseInOutExpo(t);
        case Tween::EaseInSine: return EaseInSine(t);
        case Tween::EaseOutSine: return EaseOutSine(t);
        case Tween::EaseInOutSine: return EaseInOutSine(t);
        case Tween::Spike: return Spike(t);
        case Tween::Gravity: return Gravity(t);
        case Tween::GravityBounce: return GravityBounce(t);
        case Tween::GravitySingleBounce: return GravitySingleBounce(t);
        case Tween::OnOff: return OnOff(t);
        case Tween::Linear: return Linear(t);
        case Tween::Sin: return Sin(t);
    }
    // Reached only by a value that has no case above, such as an integer cast to `Tween`.
    throw std::out_of_range("there is no such easing curve");
}

}  // namespace Corvane::EasingFunction
