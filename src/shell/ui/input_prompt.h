#pragma once

#include "core/input/input_button.h"
#include "platform/prelude.h"
#include "platform/ui/graphics/text_label.h"

namespace TovaleeAdventure {

/// A control named in a prompt, and how it is called where a finger presses it.
struct PromptButton {
    DESCRIBED(PromptButton);

    Ref<Corvane::TaldorEngine::InputButtonSO> button;
    std::string touch;  ///< The on-screen button's words, "the big button".
};

/// Writes words into the text label of its object that name the controls the player has: `{0}` is the first of
/// `buttons`, `{1}` the second. On a keyboard that is the button's key as now bound, with a gamepad the gamepad's
/// button, and on a phone the on-screen button. The words change as soon as the player takes up another device.
class InputPrompt final : public Component {
    DESCRIBED(InputPrompt);

public:
    enum class Device { Keyboard, Gamepad, Touch };

    std::string text;
    std::vector<PromptButton> buttons;

    /// The device that the player last used, or the one the game is played with.
    static Device CurrentDevice();

private:
    void WhenEnabled() override;
    void EachFrame() override;

    /// The key that names each button for `device`, so a change of binding or device is seen without building text.
    bool ChosenKeysChanged(Device device);
    void Write(Device device);

    Device shownDevice = Device::Keyboard;
    std::vector<Platform::KeyCode> shownKeys;
    bool written = false;
};

}  // namespace TovaleeAdventure
