#pragma once

#include "core/input/input_button.h"
#include "platform/ui/graphics/text_label.h"

namespace Corvane::TaldorEngine {

struct BindingDisplay {
    Ref<SceneObject> labelGO;
    std::string controlPath;  ///< The binding's name: "Q", "LMB", "dpad/up".
};

using UpdateButtonBinding = Event<const BindingDisplay&>;

/// Shows one button's binding, and lets the player press a new one. Escape cancels, and so cannot be bound.
class RebindInputButtonSO final : public Component {
    DESCRIBED(RebindInputButtonSO);

public:
    Ref<InputButtonSO> inputButtonSO;
    Ref<Platform::TextLabel> buttonLabel;
    Ref<Platform::TextLabel> bindingLabel;
    bool overrideButtonLabel = true;  ///< The button's name replaces the text of `buttonLabel`.

    InputType resetTypeTo = InputType::Keyboard;
    KeyCode resetKeyTo = KeyCode::None;
    InputMouse resetMouseTo = InputMouse::None;

    Event<> rebindStartEvent;
    Event<> rebindStopEvent;
    UpdateButtonBinding updateEvent;

    /// Listens from the next frame on, so that the press which asked for it is not taken. A capture waits while its
    /// object is inactive.
    void StartRebind();
    void ResetBinding();
    void UpdateDisplay();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    /// False if nothing went down this frame.
    bool BindPress();

    bool binding = false;
    int startFrame = -1;
};

}  // namespace Corvane::TaldorEngine
