/*
 * Plays one rumble pattern at a time on a gamepad's two motors. Begin stores the pattern, its
 * first speeds and its end time; EachFrame then drives the motors until that time has passed and
 * sends zeros from there on. A new request overwrites the stored state, so the latest one wins.
 */
#include "shell/options/input_rumble.h"

namespace Corvane::TaldorEngine {

using Platform::MotorSpeeds;

DESCRIBE(RumbleBurst, Record, FIELDS(low, high, burstTime, duration));
DESCRIBE(RumbleRamp, Record, FIELDS(lowStart, lowEnd, highStart, highEnd, duration));
DESCRIBE(InputRumble, Component, METHODS(StopRumble, Test), OVERLOAD(RumbleConstant, const RumbleBurst&),
         OVERLOAD(RumblePulse, const RumbleBurst&), OVERLOAD(RumbleLinear, const RumbleRamp&),
         REQUIRES(Platform::PlayerInput));

void InputRumble::RumblePulse(float low, float high, float burstTime, float duration) {
    Begin(RumblePattern::Pulse, {low, high}, duration);
    // SwitchPulse reads the step to time the first change, so it has to be stored before that
    // call.
    rumbleStep = burstTime;
    SwitchPulse(true);
}

void InputRumble::RumbleLinear(float lowStart, float lowEnd, float highStart, float highEnd, float duration) {
    Begin(RumblePattern::Linear, {lowStart, highStart}, duration);
    // Begin has cleared the slope, so a ramp with no duration stays at its first speeds. Going
    // from 0.2 to 0.8 in 3 s gives 0.2 a second.
    if (duration > 0) changePerSecond = {(lowEnd - lowStart) / duration, (highEnd - highStart) / duration};
}

void InputRumble::Begin(RumblePattern pattern, MotorSpeeds speeds, float duration) {
    rumbleType = pattern;
    motors = speeds;
    changePerSecond = {};
    endTime = Time::Now() + duration;
}

void InputRumble::EachFrame() {
    if (Time::Now() > endTime) return StopRumble();
    // Without a gamepad the pattern waits: a ramp or a pulse goes on where it was once one is paired.
    if (!HasGamepad()) return;
    if (rumbleType == RumblePattern::Pulse) {
        if (Time::Now() > nextPulseTime) SwitchPulse(!isMotorActive);
        return;
    }
    Send(motors);
    // Advanced after sending, so the first frame gets the start speeds. A constant rumble has a
    // slope of zero and keeps its own.
    motors.low += changePerSecond.low * Time::Delta();
    motors.high += changePerSecond.high * Time::Delta();
}

void InputRumble::SwitchPulse(bool isOn) {
    isMotorActive = isOn;
    nextPulseTime = Time::Now() + rumbleStep;
    Send(isOn ? motors : MotorSpeeds());
}

bool InputRumble::HasGamepad() const { return playerInput && !playerInput->PairedGamepads().empty(); }

void InputRumble::Send(MotorSpeeds speeds) const {
    if (!HasGamepad()) return;
    Platform::Gamepads::SetMotorSpeeds(playerInput->PairedGamepads().front(), speeds);
}

}  // namespace Corvane::TaldorEngine
