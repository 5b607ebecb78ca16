/*
 * Translates SDL's events into calls to InputFeed, and passes motor speeds and cursor visibility
 * back to SDL. Open comes first, Poll then empties the event queue whenever it is called, and
 * Close undoes Open; without events running, Poll and Close do nothing. Positions are turned from
 * SDL's top-down coordinates into pixels counted from the bottom.
 */
#include "platform/input/hardware.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/input/hardware_keys.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/services/application.h"

namespace Platform::InputHardware {
namespace {

// Owns the device, which RemoveGamepad closes. `sent` holds the speeds last given to SDL.
struct OpenGamepad {
    SDL_GameController* device;
    int id;
    MotorSpeeds sent;
};

bool isOpen = false;
std::vector<OpenGamepad> gamepads;
/// The fingers on the screen by touch id; a free id holds nothing.
std::vector<std::optional<SDL_FingerID>> fingers;

struct WindowSize {
    Vector2 points = Vector2::one;
    Vector2 pixels = Vector2::one;
};

// A window that no longer exists counts as 1 by 1, which makes the scale 1. The points are at
// least 1 because MoveMouse divides by them.
WindowSize SizeOf(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return {};
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    return {Max(Vector2(width, height), Vector2::one), Vector2(pixelWidth, pixelHeight)};
}

// On a window of 800 by 600 points with 1600 by 1200 pixels, the mouse at (10, 0) in the top row
// is fed as (20, 1198).
void MoveMouse(Uint32 windowId, int x, int y) {
    const WindowSize size = SizeOf(windowId);
    InputFeed::MouseMove(Vector2(x, size.points.y - 1 - y) * (size.pixels / size.points));
}

// Takes the lowest free id. With fingers 0 and 1 down, lifting 0 leaves 1 as it is, and the next
// finger becomes 0.
int TakeTouchId(SDL_FingerID finger) {
    auto slot = std::ranges::find_if(fingers, [](const auto& held) { return !held; });
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - fingers.begin());
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Lets through direct screens and devices whose type SDL doesn't know, which compare lower.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // A trackpad is a mouse to us.

    // SDL gives finger positions as fractions of the window: y 0.25 on 1200 pixels becomes 900.
    const Vector2 position = Vector2(event.x, 1 - event.y) * SizeOf(event.windowID).pixels;
    if (event.type == SDL_FINGERDOWN) return InputFeed::TouchDown(TakeTouchId(event.fingerId), position);

    const auto slot = std::find(fingers.begin(), fingers.end(), event.fingerId);
    // A finger without an id was not seen to go down, so there is nothing to move or lift.
    if (slot == fingers.end()) return;
    const int id = static_cast<int>(slot - fingers.begin());
    // A lift has a position of its own, so the touch moves there before it ends. The slot is
    // emptied but stays in the list, because the other fingers' ids are their places in it.
    InputFeed::TouchMove(id, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::TouchUp(id);
        slot->reset();
    }
}

void AddGamepad(int deviceIndex) {
    // The event for an added device has an index, while the later events have the instance id, so
    // the gamepad is stored under the latter.
    const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device that is announced twice is opened once.
    if (std::ranges::find(gamepads, id, &OpenGamepad::id) != gamepads.end()) return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) return Log::Warning("A gamepad cannot be used: {}", SDL_GetError());
    gamepads.push_back({device, id});
    InputFeed::ConnectGamepad(id);
}

void RemoveGamepad(int id) {
    const auto gamepad = std::ranges::find(gamepads, id, &OpenGamepad::id);
    if (gamepad == gamepads.end()) return;
    SDL_GameControllerClose(gamepad->device);
    gamepads.erase(gamepad);
    InputFeed::DisconnectGamepad(id);
}

// SDL's vertical axes are positive downwards, hence the minus signs. Triggers become keys that are
// down beyond 0.4 of their travel: a reading of 16384 is about 0.5, and so pressed.
void HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    constexpr float triggerPoint = 0.4f;
    const float value = event.value / float{SDL_JOYSTICK_AXIS_MAX};
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return InputFeed::GamepadStick(event.which, StickAxis::LeftX, value);
        case SDL_CONTROLLER_AXIS_LEFTY: return InputFeed::GamepadStick(event.which, StickAxis::LeftY, -value);
        case SDL_CONTROLLER_AXIS_RIGHTX: return InputFeed::GamepadStick(event.which, StickAxis::RightX, value);
        case SDL_CONTROLLER_AXIS_RIGHTY: return InputFeed::GamepadStick(event.which, StickAxis::RightY, -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return InputFeed::GamepadKey(event.which, KeyCode::PadLeftTrigger, value > triggerPoint);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return InputFeed::GamepadKey(event.which, KeyCode::PadRightTrigger, value > triggerPoint);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return InputFeed::Key(FromKeyboard(event.key.keysym.sym, event.key.keysym.scancode), event.key.state);
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A click brings its own position, which is fed first so that the press doesn't count
            // at an older one.
            MoveMouse(event.button.windowID, event.button.x, event.button.y);
            return InputFeed::Key(FromMouseButton(event.button.button), event.button.state);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED: return AddGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return RemoveGamepad(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return HandleGamepadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return InputFeed::GamepadKey(event.cbutton.which, FromGamepadButton(event.cbutton.button),
                                         event.cbutton.state);
    }
}

void DriveMotors(OpenGamepad& gamepad) {
    // Renewed every frame while they run, so that a game that stalls does not leave the pad buzzing.
    constexpr Uint32 milliseconds = 250;
    const MotorSpeeds speeds = Gamepads::GetMotorSpeeds(gamepad.id);
    // A pad at rest is told to stop once; after that `sent` is zero as well and the call is
    // skipped.
    if (speeds == MotorSpeeds() && gamepad.sent == speeds) return;
    // Relies on speeds from 0 to 1, which SetMotorSpeeds ensures; beyond 1 the cast would
    // overflow. A speed of 0.5 gives 32767.
    const auto strength = [](float speed) { return static_cast<Uint16>(speed * SDL_MAX_UINT16); };
    SDL_GameControllerRumble(gamepad.device, strength(speeds.low), strength(speeds.high), milliseconds);
    gamepad.sent = speeds;
}

}  // namespace

void Open() {
    // Without these two hints, SDL may report a touch as a mouse event as well, or the reverse,
    // and one press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Buttons are told apart by their position on the pad instead of by the letter printed on
    // them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    isOpen = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    // A failure here costs only the gamepads: `isOpen` depends on the events alone, so keyboard,
    // mouse and touch go on working.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads cannot be used: {}", SDL_GetError());
    // Left on, an input method would swallow letter keys or pop up its accent menu over a held one.
    SDL_StopTextInput();
}

void Close() {
    // Clearing the flag here makes a second Close do nothing. The gamepads are closed next, while
    // their subsystem still runs.
    if (!std::exchange(isOpen, false)) return;
    while (!gamepads.empty()) RemoveGamepad(gamepads.back().id);
    // Checked because Open carries on when this subsystem fails to start.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Poll() {
    if (!isOpen) return;
    // Events come before the motors, so that a gamepad whose removal is in the queue is gone from
    // the list before its motors would be driven.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    for (OpenGamepad& gamepad : gamepads) DriveMotors(gamepad);
    SDL_ShowCursor(Input::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace Platform::InputHardware
