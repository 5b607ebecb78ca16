#pragma once

#include "platform/input/input_action.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

enum class InputType { Keyboard, Mouse, AxisNegative, AxisPositive };
enum class InputMouse { Left, Right, Middle, None };
enum class Axis { X, Y };
/// When a button counts as active. `Active` listens only to on-screen controls and actions.
enum class ButtonTrigger { OnHold, OnPress, OnRelease, Always, Never, Active };

/// One thing the player can ask for, whichever device asks. Everything that refers to the asset shares its state.
///
/// Whoever reads a button hands it to `WorldManager::RegisterInput`, so that its presses end with the frame.
class InputButtonSO final : public Asset {
    DESCRIBED(InputButtonSO);

public:
    Name buttonName;
    InputType type = InputType::Keyboard;
    InputMouse mouse = InputMouse::Left;
    Platform::KeyCode key = Platform::KeyCode::A;  ///< A gamepad's buttons are keys too.
    Name axisName;
    /// Other buttons that count as this one. Their own bindings do not.
    std::vector<Ref<InputButtonSO>> bindings;

    // The part of a two-dimensional action that counts as a press.
    Axis axisToRead = Axis::X;
    float maxThreshold = 99;
    float minThreshold = -99;

    float value = 0;  ///< The strength that the designer gives it; no device changes this.
    Vector2 valueV2;  ///< As a two-dimensional action last reported.

    // What on-screen controls and actions have set.
    bool inputHold = false;
    bool inputPressed = false;
    bool inputReleased = false;

    // An axis has no presses of its own, so these two keep track of it as they are asked.
    bool Pressed(bool checkBindings = true);
    bool Released(bool checkBindings = true);
    bool Holding(bool checkBindings = true) const;

    bool Active(ButtonTrigger trigger);
    bool Active() const { return inputPressed || inputHold; }
    bool Any() { return Pressed() || Holding() || Released(); }
    bool Any(ButtonTrigger trigger) { return Any() || trigger == ButtonTrigger::Always; }
    float axisValue() const;
    /// What the player is shown: "A", "UpArrow", "LMB".
    std::string InputName() const;

    // For on-screen controls. They reach the bound buttons too.
    void ButtonPressed();
    void ButtonHold();
    void ButtonReleased();

    // For actions.
    void InputPerformed(const Platform::ActionContext& context) { TakeAction(context, inputPressed); }
    void InputPerformedHold(const Platform::ActionContext& context) { TakeAction(context, inputHold); }
    void InputCancelled(const Platform::ActionContext& context);

    /// Says that this frame's press has been answered, in the bound buttons too, so that another button that shares a
    /// key (the pause button) leaves it alone.
    void TakePress();
    /// Forgets what lasts one frame, in the bound buttons too.
    void EndFrame();
    /// Forgets what is held as well.
    void ResetState();

    // The player's own binding, which the preferences keep under the button's name.
    void RestoreSavedValues();
    void DeleteSavedValues();
    void OverrideKeyboardKey(Platform::KeyCode code);
    void OverrideMouseKey(int button);
    void OverrideAxisName(Name axis);
    void OverrideType(InputType kind);

private:
    bool ReadsAxis() const { return type == InputType::AxisNegative || type == InputType::AxisPositive; }
    /// `None` for an axis.
    Platform::KeyCode DeviceKey() const;
    bool AxisIsPushed() const;
    void OpenAxisPress();
    void CloseAxisPress();
    void TakeAction(const Platform::ActionContext& context, bool& flag);
    std::string PreferenceKey(std::string_view prefix) const { return std::string(prefix) + buttonName.Text(); }

    template <class Query>
    bool AnyBinding(Query query) const;
    template <class Change>
    void WithBindings(Change change);

    bool axisPressed = false;  ///< Until the axis is back at exactly 0.
    bool axisReleased = false;
    int axisPressFrame = 0;
};

}  // namespace Corvane::TaldorEngine
