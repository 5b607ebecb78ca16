/*
 * Computes the offset of one camera shake, frame by frame. Set loads a request and restarts the
 * clock; ShakeNow advances it, fades the strength and hands over to the motion of the chosen type.
 * A SingleShake is the exception: its size and its end depend on the trauma, which Set adds to
 * instead of replacing.
 */
#include "presentation/camera/effects/shake.h"

#include "platform/maths/noise.h"

namespace Corvane::Vantrel2DCamera {
namespace {

const Curve damper{{{0, 1, 0, 0}, {0.9f, 0.33f, -2, -2}, {1, 0, -5.65f, -5.65f}}};
// The kick peaks after a twentieth of the duration and is back at rest by half of it.
const Curve recoil{{{0, 0, 0, 0}, {0.05f, 1, -7, -7}, {0.5f, 0, 0, 0}}};

// What a speed of 1 stands for, per second.
constexpr float jitterRate = 100;
constexpr float noiseRate = 10;
constexpr float sineRate = 100;

constexpr float arrivalDistance = 0.1f;
constexpr float leastTrauma = 0.5f;
constexpr float latestPhase = 1000;
constexpr int rampFrames = 4;

/// -1 or 0, so that a jitter only ever knocks the view down and to the left.
float Knock() { return static_cast<float>(Random::Range(-1, 1)); }

}  // namespace

DESCRIBE(ShakeInfo, Record, FIELDS(timeScale, shakeType, name, speed, strength, duration, amplitude, constant, open));

void Shake::Set(const ShakeInfo& info, bool isConstant) {
    shakeType = info.shakeType;
    timeScale = info.timeScale;
    // A OneShot uses only the direction and kicks the opposite way, without roll: (3, 4) becomes
    // (-0.6, -0.8), and the strength alone sets how far.
    amplitude = shakeType == ShakeType::OneShot ? Vector3(-info.amplitude.XY().Normalized()) : info.amplitude;
    strength = info.strength;
    duration = info.duration;
    speed = info.speed;
    constant = isConstant;

    position = target = {};
    // The random phase makes the vertical wave start out of step with the horizontal one, whose
    // phase stays 0.
    if (shakeType == ShakeType::Sine) target.z = Random::Range(0.f, latestPhase);
    smoothStep = 0;
    // Two requests of strength 1 in quick succession raise the trauma from 0 to 0.5 and then
    // towards 1. Weak requests still start at 0.5.
    trauma = Maths::Clamp(trauma + strength / 2, leastTrauma, 1.f);
    easeIn = 0;
    active = true;
}

Vector3 Shake::ShakeNow() {
    const float timeDelta = timeScale == TimeScale::TimeUnscaled ? Time::UnscaledDelta() : Time::Delta();
    smoothStep += timeDelta;
    const float damped = constant ? strength : strength * damper.Evaluate(PercentComplete());
    // A duration of 0 or less counts as complete, so such a shake ends with its first step.
    active = constant || PercentComplete() < 1;

    switch (shakeType) {
        case ShakeType::Random: Jitter(damped, timeDelta); break;
        case ShakeType::Perlin: position = PerlinOffset(damped); break;
        case ShakeType::Sine: position = SineOffset(damped); break;
        case ShakeType::OneShot: position = amplitude * recoil.Evaluate(PercentComplete()) * strength; break;
        case ShakeType::SingleShake:
            trauma = std::max(trauma - timeDelta * duration, 0.f);
            // Squaring makes the shake fade faster than the trauma: at 0.5 it has a quarter of its
            // full size.
            Jitter(trauma * trauma, timeDelta);
            active = trauma > 0;
            break;
    }
    return position;
}

void Shake::Jitter(float size, float timeDelta) {
    // Position and target both start at zero, so the first call picks a target at once. Shakes
    // that stay within the arrival distance pick a new one each frame.
    if (Distance(position, target) < arrivalDistance) target = amplitude * size * Vector3{Knock(), Knock(), Knock()};
    position = Lerp(position, target, timeDelta * speed * jitterRate);
}

Vector3 Shake::PerlinOffset(float size) {
    const float along = smoothStep * speed * noiseRate;
    // Two different lines through the noise keep x apart from y; y and the roll share the second.
    const float u = Platform::Noise::SignedPerlin(along, 0);
    const float v = Platform::Noise::SignedPerlin(0, along);
    easeIn = std::min(easeIn + 1, rampFrames);
    // The first four frames use 1/4, 2/4, 3/4 and all of the size, so the view does not jump when
    // the shake starts.
    return amplitude * Vector3(u, v, v) * (size * static_cast<float>(easeIn) / rampFrames);
}

Vector3 Shake::SineOffset(float size) const {
    const auto wave = [&](float phase) { return size * std::sin(speed * sineRate * (smoothStep + phase)); };
    return {amplitude.x * wave(target.x), amplitude.z * wave(target.z), 0};
}

void Shake::TurnOff(bool immediate) {
    if (!active) return;
    active = !immediate;
    constant = false;
    smoothStep = trauma = 0;
    duration = 1;
    // With no amplitude left, a shake that stays active adds no offset while its remaining time
    // runs out.
    position = target = amplitude = {};
}

}  // namespace Corvane::Vantrel2DCamera
