#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

/// OneShot is a single kick. SingleShake builds up with each request and dies down by itself.
enum class ShakeType { Random, Perlin, Sine, OneShot, SingleShake };
enum class TimeScale { TimeScale, TimeUnscaled };

/// How to shake; with a name, a preset.
struct ShakeInfo {
    DESCRIBED(ShakeInfo);

    TimeScale timeScale = TimeScale::TimeScale;
    ShakeType shakeType = ShakeType::Random;
    std::string name = "New";
    float speed = 0.1f;
    float strength = 1;
    float duration = 1;  ///< Seconds; for a SingleShake, the trauma lost each second.
    Vector3 amplitude;   ///< World units on x and y, degrees of roll on z. A Sine takes its height from z.
    bool constant = false;
    bool open = false;  ///< Kept for level tools; a shake never reads it.
};

/// One running shake.
class Shake {
public:
    void Set(const ShakeInfo& info, bool isConstant);
    /// Advances by a frame and returns the offset, with the roll on z.
    Vector3 ShakeNow();
    /// Unless `immediate`, it stays active for another second, at rest.
    void TurnOff(bool immediate);

    bool IsActive() const { return active; }
    Vector3 Position() const { return position; }

private:
    float PercentComplete() const { return duration > 0 ? smoothStep / duration : 1; }
    void Jitter(float size, float timeDelta);
    Vector3 PerlinOffset(float size);
    Vector3 SineOffset(float size) const;

    ShakeType shakeType = ShakeType::Random;
    TimeScale timeScale = TimeScale::TimeScale;
    Vector3 amplitude;
    float strength = 0;
    float duration = 0;
    float speed = 0;
    bool constant = false;

    Vector3 position;
    Vector3 target;        ///< Where a jitter is heading; for a Sine, its phases.
    float smoothStep = 0;  ///< Seconds run.
    float trauma = 0;      ///< 0 to 1.
    int easeIn = 0;        ///< Frames of the Perlin shake's ramp.
    bool active = false;
};

}  // namespace Corvane::Vantrel2DCamera
