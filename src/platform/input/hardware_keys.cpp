/*
 * Turns SDL's key, mouse and gamepad button numbers into key codes by searching tables of runs. A
 * run pairs consecutive SDL numbers with equally many consecutive `KeyCode` values, so the order
 * of the enumerators in `KeyCode` is part of what the tables mean. Keyboard keys try the character
 * first and the table second; buttons have only their table.
 */
#include "platform/input/hardware_keys.h"

#include <SDL.h>

#include <algorithm>

namespace Platform::InputHardware {
namespace {

/// `count` consecutive numbers of SDL's that stand for as many consecutive key codes.
struct KeyRun {
    int first;
    KeyCode firstKey;
    int count = 1;
};

// A run is right only where both sides count in the same order. SDL puts 0 after 9, on the main
// row and on the keypad, while `KeyCode` puts it before 1, so 0 needs a row of its own. The arrows
// are ordered differently too, hence one row each.
constexpr KeyRun scancodes[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_1, KeyCode::Digit1, 9},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, 5},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
};

constexpr KeyRun mouseButtons[] = {
    {SDL_BUTTON_LEFT, KeyCode::MouseLeft},
    {SDL_BUTTON_RIGHT, KeyCode::MouseRight},
    {SDL_BUTTON_MIDDLE, KeyCode::MouseMiddle},
};

// SDL's A, B, X, Y match South, East, West, North. The triggers have no row because SDL reports
// them as axes.
constexpr KeyRun gamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::PadSouth, 4},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCode::PadSelect},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::PadLeftStick, 2},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::PadLeftShoulder, 2},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::PadUp, 4},
};

KeyCode Translate(std::span<const KeyRun> runs, int number) {
    for (const KeyRun& run : runs) {
        const int offset = number - run.first;
        // The scancode of C lies 2 past that of A, within the run's 26, so it gives `KeyCode::A` +
        // 2, which is `KeyCode::C`.
        if (offset >= 0 && offset < run.count) return static_cast<KeyCode>(static_cast<int>(run.firstKey) + offset);
    }
    return KeyCode::None;
}

}  // namespace

KeyCode FromKeyboard(int symbol, int scancode) {
    // The character on the key counts where we have a code for it; on a layout without Latin letters, its place does.
    const auto character = static_cast<KeyCode>(symbol);
    // Codes up to `Delete` are characters, so `symbol` can be compared directly: 'a' is 97 and so
    // is `KeyCode::A`. The search rejects the gaps between codes and relies on `AllKeyCodes` being
    // in ascending order. A symbol of 0 is not found, as `None` is not listed, and falls through
    // to the scancode.
    if (character <= KeyCode::Delete && std::ranges::binary_search(AllKeyCodes(), character)) return character;
    return Translate(scancodes, scancode);
}

KeyCode FromMouseButton(int button) { return Translate(mouseButtons, button); }

KeyCode FromGamepadButton(int button) { return Translate(gamepadButtons, button); }

}  // namespace Platform::InputHardware
