#pragma once

#include <span>
#include <string_view>

#include "platform/reflect/enumeration.h"

namespace Platform {

// clang-format off
/// Anything that is either down or up. Preferences store these numbers, so they never change.
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27,

    // A printable key has the code of its lower-case character.
    Space = 32, Quote = 39, Comma = 44, Minus, Period, Slash, Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5,
    Digit6, Digit7, Digit8, Digit9, Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket,
    Backquote = 96, A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127,

    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod,
    KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, UpArrow = 273, DownArrow, RightArrow,
    LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, CapsLock,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,

    MouseLeft = 400, MouseRight, MouseMiddle,

    // The buttons of whichever gamepad. The four face buttons are named for where they sit.
    PadSouth = 420, PadEast, PadWest, PadNorth, PadSelect, PadStart, PadLeftStick, PadRightStick, PadLeftShoulder,
    PadRightShoulder, PadLeftTrigger, PadRightTrigger, PadUp, PadDown, PadLeft, PadRight,
};
// clang-format on

/// One more than the highest key code.
inline constexpr int keyCodeLimit = static_cast<int>(KeyCode::PadRight) + 1;

template <>
const EnumInfo& EnumInfoOf<KeyCode>();

/// Every key code but `None`, in ascending order.
std::span<const KeyCode> AllKeyCodes();

/// What the player is shown: "A", "UpArrow", "None"; for a gamepad "buttonSouth", "dpad/up".
std::string_view KeyName(KeyCode key);

/// 0 is left, 1 right and 2 middle; any other number gives `None`.
constexpr KeyCode MouseKey(int button) {
    if (button < 0 || button > 2) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::MouseLeft) + button);
}

constexpr bool IsGamepadKey(KeyCode key) { return key >= KeyCode::PadSouth && key <= KeyCode::PadRight; }

}  // namespace Platform
