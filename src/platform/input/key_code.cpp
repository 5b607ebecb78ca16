/*
 * Derives the names and the list of key codes from a scan of the enum, done once on first use. A
 * new enumerator within the scanned range therefore appears in `AllKeyCodes` without further work,
 * but a gamepad key also needs a name in `KeyName`.
 */
#include "platform/input/key_code.h"

#include <iterator>

namespace Platform {

/// Scanning so many values is slow to compile, so it is done only here.
template <>
const EnumInfo& EnumInfoOf<KeyCode>() {
    static const EnumInfo info = Detail::ScanEnum<KeyCode>(std::make_integer_sequence<int, keyCodeLimit + 1>());
    return info;
}

std::span<const KeyCode> AllKeyCodes() {
    static const std::vector<KeyCode> all = [] {
        std::vector<KeyCode> codes;
        for (const auto& [name, code] : EnumInfoOf<KeyCode>().values) codes.push_back(static_cast<KeyCode>(code));
        std::erase(codes, KeyCode::None);
        return codes;
    }();
    return all;
}

std::string_view KeyName(KeyCode key) {
    // In the order of the enumerators from `PadSouth` on, since the key's offset is the index:
    // `PadEast` is 421 - 420 = 1.
    static constexpr std::string_view gamepadNames[] = {
        "buttonSouth",    "buttonEast",      "buttonWest",   "buttonNorth",   "select",      "start",
        "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "leftTrigger", "rightTrigger",
        "dpad/up",        "dpad/down",       "dpad/left",    "dpad/right"};
    constexpr int firstGamepadKey = static_cast<int>(KeyCode::PadSouth);
    // Checks the number of names, not their order.
    static_assert(std::size(gamepadNames) == keyCodeLimit - firstGamepadKey);

    return IsGamepadKey(key) ? gamepadNames[static_cast<int>(key) - firstGamepadKey] : NameOf(key);
}

}  // namespace Platform
