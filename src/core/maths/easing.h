#pragma once

namespace Corvane {

// clang-format off
/// Chooses an easing curve. All start at 0. `Spike`, `Sin` and the three gravity arcs come back to 0; the rest end at 1.
enum class Tween {
    EaseIn, EaseOut, EaseInOut,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInSine, EaseOutSine, EaseInOutSine,
    Spike, Gravity, GravityBounce, GravitySingleBounce, OnOff, Linear, Sin,
};
// clang-format on

namespace EasingFunction {

/// The progress at time `t`, which is capped at 1 but not raised to 0.
float Run(Tween tween, float t);
/// A duration of 0 or less is over at once.
inline float Run(Tween tween, float elapsed, float duration) {
    return Run(tween, duration > 0 ? elapsed / duration : 1);
}

constexpr float Flip(float t) { return 1 - t; }

/// The curves one by one, as `Run` picks them, but with `t` as it comes.
float EaseIn(float t);
float EaseOut(float t);
float EaseInOut(float t);
float EaseInBack(float t);
float EaseOutBack(float t);
float EaseInOutBack(float t);
float EaseInBounce(float t);
float EaseOutBounce(float t);
float EaseInOutBounce(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);
float EaseInOutCubic(float t);
float EaseInElastic(float t);
float EaseOutElastic(float t);
float EaseInOutElastic(float t);
float EaseInExpo(float t);
float EaseOutExpo(float t);
float EaseInOutExpo(float t);
float EaseInSine(float t);
float EaseOutSine(float t);
float EaseInOutSine(float t);
float Spike(float t);
float Gravity(float t);
float GravityBounce(float t);
float GravitySingleBounce(float t);
float OnOff(float t);
float Linear(float t);
float Sin(float t);

}  // namespace EasingFunction
}  // namespace Corvane
