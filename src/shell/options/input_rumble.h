#pragma once

#include "platform/input/gamepad.h"
#include "platform/input/player_input.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

enum class RumblePattern { Constant, Pulse, Linear };

/// What content hands `RumbleConstant` and `RumblePulse`, which take more than one value; a constant rumble has no
/// `burstTime`.
struct RumbleBurst {
    DESCRIBED(RumbleBurst);

    float low = 0;
    float high = 0;
    float burstTime = 0;
    float duration = 0;
};

/// What content hands `RumbleLinear`.
struct RumbleRamp {
    DESCRIBED(RumbleRamp);

    float lowStart = 0;
    float lowEnd = 0;
    float highStart = 0;
    float highEnd = 0;
    float duration = 0;
};

/// Runs the two motors of the player's gamepad. Speeds are in 0..1, and times in seconds of game time.
class InputRumble final : public Component {
    DESCRIBED(InputRumble);

public:
    void RumbleConstant(float low, float high, float duration) {
        Begin(RumblePattern::Constant, {low, high}, duration);
    }
    /// On for `burstTime`, off for as long, and so on.
    void RumblePulse(float low, float high, float burstTime, float duration);
    void RumbleLinear(float lowStart, float lowEnd, float highStart, float highEnd, float duration);
    void RumbleConstant(const RumbleBurst& burst) { RumbleConstant(burst.low, burst.high, burst.duration); }
    void RumblePulse(const RumbleBurst& burst) { RumblePulse(burst.low, burst.high, burst.burstTime, burst.duration); }
    void RumbleLinear(const RumbleRamp& ramp) {
        RumbleLinear(ramp.lowStart, ramp.lowEnd, ramp.highStart, ramp.highEnd, ramp.duration);
    }
    void StopRumble() { Send({}); }
    void Test() { RumbleConstant(0.5f, 0.5f, 2); }

private:
    void WhenCreated() override { playerInput = Owner().Find<Platform::PlayerInput>(); }
    void EachFrame() override;
    void WhenDestroyed() override { StopRumble(); }

    void Begin(RumblePattern pattern, Platform::MotorSpeeds speeds, float duration);
    void SwitchPulse(bool isOn);
    bool HasGamepad() const;
    void Send(Platform::MotorSpeeds speeds) const;

    Ref<Platform::PlayerInput> playerInput;
    RumblePattern rumbleType = RumblePattern::Constant;
    Platform::MotorSpeeds motors;
    Platform::MotorSpeeds changePerSecond;
    float endTime = 0;
    float nextPulseTime = 0;
    float rumbleStep = 0;
    bool isMotorActive = false;
};

}  // namespace Corvane::TaldorEngine
