/*
 * Answers questions about keys, mouse and touches from the one shared `DeviceState`. Nearly all of
 * it only reads; `TakePress` and `SetCursorVisible` write to that state.
 */
#include "platform/input/input.h"

#include "platform/input/device_state.h"

namespace Platform::Input {
namespace {

KeyState StateOf(KeyCode key) {
    const KeyState* state = DeviceState::Get().FindKey(key);
    // A key without a state, such as one that is not a real code, reads as a default `KeyState`.
    // The result is a copy.
    return state ? *state : KeyState();
}

}  // namespace

bool KeyPressed(KeyCode key) { return StateOf(key).WasPressed(); }
bool KeyHeld(KeyCode key) { return StateOf(key).IsHeld(); }
bool KeyReleased(KeyCode key) { return StateOf(key).WasReleased(); }

void TakePress(KeyCode key) {
    // Goes to the stored state itself, since a mark made on the copy from `StateOf` would be lost.
    if (KeyState* state = DeviceState::Get().FindKey(key)) state->TakePress();
}

bool PressTaken(KeyCode key) { return StateOf(key).PressTaken(); }

bool AnyKeyPressed() { return DeviceState::Get().anyKeyPressed; }
bool AnyKeyHeld() { return DeviceState::Get().anyKeyHeld; }

Vector2 MousePosition() { return DeviceState::Get().mouse.position; }
Vector2 MouseDelta() { return DeviceState::Get().mouse.delta; }
Vector2 Wheel() { return DeviceState::Get().mouse.wheel; }

bool IsCursorVisible() { return DeviceState::Get().mouse.cursorVisible; }
void SetCursorVisible(bool visible) { DeviceState::Get().mouse.cursorVisible = visible; }

std::span<const Touch> Touches() { return DeviceState::Get().touchScreen.Touches(); }

}  // namespace Platform::Input
