#pragma once

#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"
#include "platform/maths/vector.h"

/// The way in for real devices, input scripts and tests alike. What is fed is seen from the next frame on.
namespace Platform::InputFeed {

/// A key or mouse button. A gamepad's key is pressed on gamepad 0.
void Key(KeyCode key, bool down);
void MouseMove(Vector2 position);
void Wheel(Vector2 notches);

void TouchDown(int id, Vector2 position);
void TouchMove(int id, Vector2 position);
/// Lifts the finger where it last was.
void TouchUp(int id);

/// Feeding a gamepad's button or stick connects it too.
void ConnectGamepad(int id);
void DisconnectGamepad(int id);
void GamepadKey(int id, KeyCode key, bool down);
void GamepadStick(int id, StickAxis axis, float value);

/// Makes what has been fed the state of a new frame.
void BeginFrame();
/// Forgets every device and all that was fed.
void Reset();

}  // namespace Platform::InputFeed
