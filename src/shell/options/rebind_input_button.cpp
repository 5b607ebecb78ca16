/*
 * Captures the next key or mouse press as the binding of a button and shows the binding's name.
 * StartRebind arms the capture, EachFrame waits for a press, and BindPress writes it to
 * `inputButtonSO`. UpdateDisplay runs on start, after a capture and after a reset, and passes the
 * name on through `updateEvent`.
 */
#include "shell/options/rebind_input_button.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine {

DESCRIBE(RebindInputButtonSO, Component,
         FIELDS(inputButtonSO, buttonLabel, bindingLabel, overrideButtonLabel, resetTypeTo, resetKeyTo, resetMouseTo,
                rebindStartEvent, rebindStopEvent, updateEvent),
         METHODS(StartRebind, ResetBinding, UpdateDisplay));

void RebindInputButtonSO::WhenCreated() { WorldManager::RegisterInput(inputButtonSO); }

void RebindInputButtonSO::WhenStarted() {
    // Restored first, so that the label starts with the player's saved binding.
    if (inputButtonSO) inputButtonSO->RestoreSavedValues();
    UpdateDisplay();
}

void RebindInputButtonSO::StartRebind() {
    if (!inputButtonSO) return;
    binding = true;
    startFrame = Time::Frame();
    rebindStartEvent.Raise();
}

void RebindInputButtonSO::EachFrame() {
    // The press that asked for the capture is not taken as the new binding.
    if (!binding || !inputButtonSO || Time::Frame() == startFrame) return;
    // Tested ahead of BindPress, whose scan over the keys could otherwise bind Escape. The old
    // binding stays.
    if (Input::KeyPressed(KeyCode::Escape)) {
        binding = false;
        rebindStopEvent.Raise();
        return;
    }
    if (!BindPress()) return;
    rebindStopEvent.Raise();
    UpdateDisplay();
    binding = false;
}

bool RebindInputButtonSO::BindPress() {
    // Mouse buttons come first, so a click wins over a key that goes down in the same frame. One
    // press is taken per capture.
    for (const int button : {0, 1, 2}) {
        if (!Input::MousePressed(button)) continue;
        inputButtonSO->OverrideMouseKey(button);
        inputButtonSO->OverrideType(InputType::Mouse);
        return true;
    }
    for (const KeyCode key : Platform::AllKeyCodes()) {
        if (!Input::KeyPressed(key)) continue;
        inputButtonSO->OverrideKeyboardKey(key);
        inputButtonSO->OverrideType(InputType::Keyboard);
        return true;
    }
    return false;
}

void RebindInputButtonSO::ResetBinding() {
    if (!inputButtonSO) return;
    // Key and mouse button are both reset, whichever of them `resetTypeTo` puts in use.
    inputButtonSO->OverrideKeyboardKey(resetKeyTo);
    inputButtonSO->OverrideMouseKey(static_cast<int>(resetMouseTo));
    inputButtonSO->OverrideType(resetTypeTo);
    UpdateDisplay();
}

void RebindInputButtonSO::UpdateDisplay() {
    if (!inputButtonSO) return;
    const std::string name = inputButtonSO->InputName();
    if (bindingLabel) bindingLabel->SetText(name);
    if (buttonLabel && overrideButtonLabel) buttonLabel->SetText(inputButtonSO->buttonName.Text());
    // Raised even without a label, and then the object is null, so listeners have to check it.
    updateEvent.Raise({bindingLabel ? &bindingLabel->Owner() : nullptr, name});
}

}  // namespace Corvane::TaldorEngine
