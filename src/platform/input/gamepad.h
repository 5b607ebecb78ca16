#pragma once

#include <span>

namespace Platform {

/// Each reads -1..1, positive to the right and up.
enum class StickAxis { LeftX, LeftY, RightX, RightY };

/// Speeds in 0..1.
struct MotorSpeeds {
    float low = 0;
    float high = 0;

    bool operator==(const MotorSpeeds&) const = default;
};

/// Gamepads are known by an id that lasts until they are unplugged. Their buttons are read as keys.
namespace Gamepads {

/// In the order in which they were plugged in.
std::span<const int> Connected();

/// The reading of whichever gamepad is pushed furthest, with no dead zone.
float Stick(StickAxis axis);

/// The motors run until they are set again. Does nothing for a gamepad that is not connected.
void SetMotorSpeeds(int id, MotorSpeeds speeds);
MotorSpeeds GetMotorSpeeds(int id);

}  // namespace Gamepads
}  // namespace Platform
