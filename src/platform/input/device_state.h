#pragma once

#include <array>
#include <bitset>
#include <unordered_map>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/input/input.h"

namespace Platform {

/// One key, which shows the changes fed to it at a rate of one a frame.
class KeyState {
public:
    void Feed(bool down);
    void BeginFrame();

    bool IsHeld() const { return held; }
    bool WasPressed() const { return changed && held; }
    bool WasReleased() const { return changed && !held; }

    void TakePress() { taken |= WasPressed(); }
    bool PressTaken() const { return taken; }

private:
    bool held = false;
    bool changed = false;
    bool taken = false;
    int changesWaiting = 0;
};

struct MouseState {
    void BeginFrame();

    Vector2 position;
    Vector2 delta;
    Vector2 wheel;
    Vector2 fedPosition;
    Vector2 fedWheel;
    bool cursorVisible = true;
};

class TouchScreenState {
public:
    /// `Began`, `Moved` or `Ended`.
    void Feed(Touch report) { waiting.push_back(report); }
    void BeginFrame();

    std::span<const Touch> Touches() const { return touches; }

private:
    /// False when the report has to wait for a later frame.
    bool Apply(const Touch& report);

    std::vector<Touch> touches;
    std::unordered_map<int, std::size_t> placeOf;  ///< Of each finger in `touches`.
    std::vector<Touch> waiting;
};

struct GamepadState {
    int id = 0;
    std::bitset<keyCodeLimit> keysDown;
    std::array<float, 4> sticks{};  ///< By `StickAxis`.
    MotorSpeeds motors;
};

/// What `InputFeed` writes and `Input` and `Gamepads` read.
struct DeviceState {
    static DeviceState& Get();

    /// Null for `None` and for a number that is no key code.
    KeyState* FindKey(KeyCode key);
    GamepadState* FindGamepad(int id);

    std::array<KeyState, keyCodeLimit> keys;
    bool anyKeyPressed = false;
    bool anyKeyHeld = false;
    MouseState mouse;
    TouchScreenState touchScreen;
    std::vector<GamepadState> gamepads;  ///< As fed, so ahead of the frame.
    std::vector<int> connectedGamepads;
    std::array<float, 4> sticks{};
};

}  // namespace Platform
