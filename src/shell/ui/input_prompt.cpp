/*
 * Keeps a label's placeholders in step with the device in the player's hands. Each frame an
 * enabled prompt asks CurrentDevice, and if it has text, ChosenKeysChanged compares the resulting
 * keys with those last shown and Write runs when something differs. The device is worked out at
 * most once a frame and shared by all prompts, while each prompt keeps its own shown keys.
 */
#include "shell/ui/input_prompt.h"

#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/services/application.h"

namespace TovaleeAdventure {

namespace {

using Corvane::TaldorEngine::InputButtonSO;
using Corvane::TaldorEngine::InputType;
using Platform::KeyCode;

/// Gamepad buttons as their own faces print them; keys as their caps do.
std::string_view ShownName(KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow: return "↑";
        case KeyCode::DownArrow: return "↓";
        case KeyCode::LeftArrow: return "←";
        case KeyCode::RightArrow: return "→";
        case KeyCode::LeftShift:
        case KeyCode::RightShift: return "Shift";
        case KeyCode::PadSouth: return "A";
        case KeyCode::PadEast: return "B";
        case KeyCode::PadWest: return "X";
        case KeyCode::PadNorth: return "Y";
        case KeyCode::PadSelect: return "Back";
        case KeyCode::PadStart: return "Start";
        case KeyCode::PadLeftShoulder: return "LB";
        case KeyCode::PadRightShoulder: return "RB";
        case KeyCode::PadLeftTrigger: return "LT";
        case KeyCode::PadRightTrigger: return "RT";
        case KeyCode::PadUp: return "up";
        case KeyCode::PadDown: return "down";
        case KeyCode::PadLeft: return "left";
        case KeyCode::PadRight: return "right";
        case KeyCode::MouseLeft: return "the left mouse button";
        case KeyCode::MouseRight: return "the right mouse button";
        case KeyCode::MouseMiddle: return "the middle mouse button";
        default: return Platform::KeyName(key);
    }
}

/// The button's own key or mouse button on a keyboard; with a gamepad the first bound gamepad button.
KeyCode KeyFor(const InputButtonSO& button, InputPrompt::Device device) {
    if (device == InputPrompt::Device::Keyboard) {
        if (button.type == InputType::Mouse) return Platform::MouseKey(static_cast<int>(button.mouse));
        // None makes Write fall back to the button's own name.
        return button.type == InputType::Keyboard ? button.key : KeyCode::None;
    }
    const auto isPad = [](const InputButtonSO& one) {
        // Gamepad buttons also have the type Keyboard; only the key code tells them apart.
        return one.type == InputType::Keyboard && Platform::IsGamepadKey(one.key);
    };
    if (isPad(button)) return button.key;
    for (const Ref<InputButtonSO>& binding : button.bindings) {
        if (binding && isPad(*binding)) return binding->key;
    }
    return KeyCode::None;
}

InputPrompt::Device lastDevice = InputPrompt::Device::Keyboard;
int lastDeviceFrame = -1;

bool AnyGamepadUse() {
    // Every code from PadSouth to PadRight is polled, so the order of these codes matters.
    for (int key = static_cast<int>(KeyCode::PadSouth); key <= static_cast<int>(KeyCode::PadRight); ++key) {
        if (Platform::Input::KeyPressed(static_cast<KeyCode>(key))) return true;
    }
    using Platform::StickAxis;
    // A stick has to be pushed past half, so slight drift does not switch the device.
    constexpr float push = 0.5f;
    return std::abs(Platform::Gamepads::Stick(StickAxis::LeftX)) > push ||
           std::abs(Platform::Gamepads::Stick(StickAxis::LeftY)) > push;
}

}  // namespace

DESCRIBE(PromptButton, Record, FIELDS(button, touch));
DESCRIBE(InputPrompt, Component, FIELDS(text, buttons), REQUIRES(Platform::TextLabel));

InputPrompt::Device InputPrompt::CurrentDevice() {
    if (!Platform::Host::Current().IsDesktop() && !Platform::Host::Current().isTelevision) return Device::Touch;
    const int frame = Time::Frame();
    // The first prompt to ask in a frame settles the answer for the others.
    if (lastDeviceFrame == frame) return lastDevice;
    // Where no prompt watched the devices, as in the menus, a connected gamepad is taken to be the one in hand.
    if (lastDeviceFrame < 0 || frame - lastDeviceFrame > 1) {
        // Enabled prompts ask every frame, so a gap above 1 means that none was watching: last
        // asked in frame 100 and now in 250, the guess starts afresh.
        lastDevice = Platform::Gamepads::Connected().empty() ? Device::Keyboard : Device::Gamepad;
    }
    if (AnyGamepadUse()) {
        lastDevice = Device::Gamepad;
    } else if (Platform::Input::AnyKeyPressed()) {
        lastDevice = Device::Keyboard;
    }
    lastDeviceFrame = frame;
    return lastDevice;
}

void InputPrompt::WhenEnabled() {
    // Forces a Write even if the keys are the same as before the prompt was disabled.
    written = false;
    EachFrame();
}

void InputPrompt::EachFrame() {
    // Every prompt watches the devices, even one without words, so that none misses the player's change.
    const Device device = CurrentDevice();
    if (text.empty()) return;
    // The order matters: with !written first, the check could be skipped, and Write would index
    // shownKeys before it had an entry for each button.
    if (ChosenKeysChanged(device) || !written) Write(device);
}

bool InputPrompt::ChosenKeysChanged(Device device) {
    bool changed = std::exchange(shownDevice, device) != device || shownKeys.size() != buttons.size();
    shownKeys.resize(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const KeyCode key = buttons[i].button ? KeyFor(*buttons[i].button, device) : KeyCode::None;
        // The |= does not short-circuit, so every key is stored even after a change was found.
        changed |= std::exchange(shownKeys[i], key) != key;
    }
    return changed;
}

void InputPrompt::Write(Device device) {
    std::string words = text;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const PromptButton& named = buttons[i];
        std::string name;
        if (device == Device::Touch && !named.touch.empty()) {
            name = named.touch;
        } else if (device != Device::Touch && shownKeys[i] != KeyCode::None) {
            name = ShownName(shownKeys[i]);
        } else if (named.button) {
            // A stick, an unbound button or one without words for the screen: its own name says what it does.
            name = named.button->buttonName.Text();
        }
        // The doubled braces print single ones, so the first mark is "{0}". On a gamepad with
        // PadSouth bound, "Press {0}" becomes "Press A".
        const std::string mark = fmt::format("{{{}}}", i);
        // The search resumes after the inserted name, so a name that contains the mark cannot loop
        // for ever.
        for (auto at = words.find(mark); at != words.npos; at = words.find(mark, at + name.size())) {
            words.replace(at, mark.size(), name);
        }
    }
    Owner().Require<Platform::TextLabel>().SetText(words);
    written = true;
}

}  // namespace TovaleeAdventure
