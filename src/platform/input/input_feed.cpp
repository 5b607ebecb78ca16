/*
 * Collects what devices report and turns it into the state of a frame. Reports go into the shared
 * `DeviceState` as they come, and `BeginFrame` then advances keys, mouse, touches and gamepads
 * together. Buttons and sticks are stored per gamepad, because the game sees all gamepads as one
 * and the combined value must be worked out from each of them.
 */
#include "platform/input/input_feed.h"

#include <algorithm>

#include "platform/input/device_state.h"

namespace Platform::InputFeed {
namespace {

DeviceState& State() { return DeviceState::Get(); }

// Use the reference at once: adding or removing a gamepad may move the entries.
GamepadState& Connect(int id) {
    GamepadState* known = State().FindGamepad(id);
    return known ? *known : State().gamepads.emplace_back(GamepadState{id});
}

/// A gamepad's key is down while it is down on any gamepad.
void MergeGamepadKey(KeyCode key) {
    const auto isDown = [key](const GamepadState& gamepad) { return gamepad.keysDown[static_cast<int>(key)]; };
    // If two gamepads hold a button and one lets go, the key stays down. The pointer is not
    // checked, so `key` must be a gamepad key, as the callers see to.
    State().FindKey(key)->Feed(std::ranges::any_of(State().gamepads, isDown));
}

void AdvanceKeys(DeviceState& state) {
    state.anyKeyPressed = state.anyKeyHeld = false;
    for (KeyState& key : state.keys) {
        key.BeginFrame();
        state.anyKeyPressed |= key.WasPressed();
        state.anyKeyHeld |= key.IsHeld();
    }
}

void AdvanceGamepads(DeviceState& state) {
    state.connectedGamepads.clear();
    // Starts from zero each frame, or the reading of a centred or disconnected stick would linger.
    state.sticks = {};
    for (const GamepadState& gamepad : state.gamepads) {
        state.connectedGamepads.push_back(gamepad.id);
        for (std::size_t axis = 0; axis < state.sticks.size(); ++axis) {
            // The stick pushed furthest wins and keeps its sign: -0.8 beats 0.5. The axes are
            // compared separately, so x and y may come from different gamepads.
            if (std::abs(gamepad.sticks[axis]) > std::abs(state.sticks[axis]))
                state.sticks[axis] = gamepad.sticks[axis];
        }
    }
}

}  // namespace

void Key(KeyCode key, bool down) {
    if (IsGamepadKey(key)) {
        // Goes through gamepad 0 because a state fed directly would be overwritten by the next
        // merge.
        GamepadKey(0, key, down);
    } else if (KeyState* state = State().FindKey(key)) {
        state->Feed(down);
    }
}

void MouseMove(Vector2 position) { State().mouse.fedPosition = position; }
// Adds up, as several turns may arrive within a frame, whereas only the last mouse position
// counts.
void Wheel(Vector2 notches) { State().mouse.fedWheel += notches; }

void TouchDown(int id, Vector2 position) { State().touchScreen.Feed({id, Touch::Phase::Began, position}); }
void TouchMove(int id, Vector2 position) { State().touchScreen.Feed({id, Touch::Phase::Moved, position}); }
void TouchUp(int id) { State().touchScreen.Feed({id, Touch::Phase::Ended}); }

void ConnectGamepad(int id) { Connect(id); }

void DisconnectGamepad(int id) {
    std::erase_if(State().gamepads, [id](const GamepadState& gamepad) { return gamepad.id == id; });
    // Keys that only the removed gamepad held down must now be released.
    for (const KeyCode key : AllKeyCodes()) {
        if (IsGamepadKey(key)) MergeGamepadKey(key);
    }
}

void GamepadKey(int id, KeyCode key, bool down) {
    if (!IsGamepadKey(key)) return;
    Connect(id).keysDown[static_cast<int>(key)] = down;
    MergeGamepadKey(key);
}

void GamepadStick(int id, StickAxis axis, float value) {
    Connect(id).sticks.at(static_cast<int>(axis)) = Maths::Clamp(value, -1.f, 1.f);
}

void BeginFrame() {
    DeviceState& state = State();
    AdvanceKeys(state);
    state.mouse.BeginFrame();
    state.touchScreen.BeginFrame();
    AdvanceGamepads(state);
}

void Reset() { State() = {}; }

}  // namespace Platform::InputFeed
