/*
 * Gives access to the gamepads in the device state and keeps the motor speeds, which the hardware
 * code passes on when it polls.
 */
#include "platform/input/gamepad.h"

#include "platform/input/device_state.h"

namespace Platform::Gamepads {
namespace {

// Written so that NaN, which fails the comparison, also gives 0.
float ValidSpeed(float speed) { return speed > 0 ? std::min(speed, 1.f) : 0; }

}  // namespace

std::span<const int> Connected() { return DeviceState::Get().connectedGamepads; }

// An axis outside the enum makes `at` throw.
float Stick(StickAxis axis) { return DeviceState::Get().sticks.at(static_cast<int>(axis)); }

void SetMotorSpeeds(int id, MotorSpeeds speeds) {
    GamepadState* gamepad = DeviceState::Get().FindGamepad(id);
    if (gamepad) gamepad->motors = {ValidSpeed(speeds.low), ValidSpeed(speeds.high)};
}

MotorSpeeds GetMotorSpeeds(int id) {
    const GamepadState* gamepad = DeviceState::Get().FindGamepad(id);
    return gamepad ? gamepad->motors : MotorSpeeds();
}

}  // namespace Platform::Gamepads
