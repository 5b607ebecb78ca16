/*
 * Answers whether a button is pressed, held or released by merging three sources: the flags that
 * on-screen controls and actions set, the keyboard or mouse key, and an axis whose press is
 * tracked across frames. The button looks at its own state first and then, if allowed, at its
 * bindings. The press and release flags stay up until EndFrame clears them, so EndFrame has to run
 * after the frame's readers. Rebinding changes the field and the stored preference together, and
 * RestoreSavedValues reads the preference back.
 */
#include "core/input/input_button.h"

#include "platform/input/input.h"
#include "platform/services/preferences.h"

namespace Corvane::TaldorEngine {
namespace {

namespace Input = Platform::Input;
namespace Preferences = Platform::Preferences;
using Platform::ActionContext, Platform::KeyCode;

// The button's name is added to these, so a button named Jump keeps its key under
// CorvaneButtonJump. Changing a prefix leaves values stored under the old one unread.
constexpr std::string_view keyPrefix = "CorvaneButton";
constexpr std::string_view mousePrefix = "CorvaneMouse";
constexpr std::string_view axisPrefix = "CorvaneAxis";
constexpr std::string_view typePrefix = "CorvaneType";

/// A number that names nothing leaves the value as it is.
template <class Enum>
void Restore(Enum& value, const std::string& preference) {
    // The present value doubles as the default, so a button with no stored choice also keeps what
    // it has.
    value = Platform::EnumFromNumber<Enum>(Preferences::GetInt(preference, static_cast<int>(value))).value_or(value);
}

template <class Enum>
void Override(Enum& value, Enum chosen, const std::string& preference) {
    value = chosen;
    Preferences::SetInt(preference, static_cast<int>(chosen));
}

}  // namespace

DESCRIBE(InputButtonSO, Asset,
         FIELDS(buttonName, type, mouse, key, axisName, bindings, axisToRead, maxThreshold, minThreshold, value),
         METHODS(ButtonPressed, ButtonHold, ButtonReleased, InputPerformed, InputPerformedHold, InputCancelled,
                 RestoreSavedValues, DeleteSavedValues, OverrideKeyboardKey, OverrideMouseKey, OverrideAxisName));

// Asks with false so that a bound button does not ask its own bindings; two buttons that bind each
// other would otherwise call one another without end. Empty entries and the button itself are
// skipped.
template <class Query>
bool InputButtonSO::AnyBinding(Query query) const {
    return std::ranges::any_of(bindings,
                               [&](InputButtonSO* bound) { return bound && bound != this && (bound->*query)(false); });
}

// A button that lists itself is changed twice, so a change has to give the same result when
// repeated.
template <class Change>
void InputButtonSO::WithBindings(Change change) {
    change(*this);
    for (InputButtonSO* bound : bindings) {
        if (bound) change(*bound);
    }
}

bool InputButtonSO::Pressed(bool checkBindings) {
    // Closes an earlier press once the axis is back at 0, since OpenAxisPress ignores a push while
    // one is open.
    if (axisPressFrame != Time::Frame()) CloseAxisPress();
    // A press that the UI has already answered is not the game's to act on as well.
    const KeyCode device = DeviceKey();
    if (inputPressed || (Input::KeyPressed(device) && !Input::PressTaken(device))) return true;
    OpenAxisPress();
    // True for the whole frame in which the press opened, so several readers get the same answer,
    // and false from the next frame on while the axis stays pushed.
    if (AxisIsPushed() && axisPressFrame == Time::Frame()) return true;
    return checkBindings && AnyBinding(&InputButtonSO::Pressed);
}

bool InputButtonSO::Released(bool checkBindings) {
    if (inputReleased || Input::KeyReleased(DeviceKey())) return true;
    if (ReadsAxis()) {
        // Opening first lets a button that is asked only for releases notice the push at all.
        // While the axis is pushed the close does nothing; at 0 it raises axisReleased, which
        // stays up until EndFrame or the next press.
        OpenAxisPress();
        CloseAxisPress();
        if (axisReleased) return true;
    }
    return checkBindings && AnyBinding(&InputButtonSO::Released);
}

bool InputButtonSO::Holding(bool checkBindings) const {
    if (inputHold || Input::KeyHeld(DeviceKey()) || AxisIsPushed()) return true;
    return checkBindings && AnyBinding(&InputButtonSO::Holding);
}

bool InputButtonSO::Active(ButtonTrigger trigger) {
    switch (trigger) {
        case ButtonTrigger::OnHold: return Holding();
        case ButtonTrigger::OnPress: return Pressed();
        case ButtonTrigger::OnRelease: return Released();
        case ButtonTrigger::Always: return true;
        case ButtonTrigger::Never: return false;
        default: return Active();
    }
}

float InputButtonSO::axisValue() const { return Input::Axis(axisName); }

std::string InputButtonSO::InputName() const {
    if (ReadsAxis()) return axisName.Text();
    if (type == InputType::Keyboard) return std::string(Platform::KeyName(key));
    return mouse == InputMouse::Left ? "LMB" : mouse == InputMouse::Right ? "RMB" : "MMB";
}

KeyCode InputButtonSO::DeviceKey() const {
    if (ReadsAxis()) return KeyCode::None;
    return type == InputType::Keyboard ? key : Platform::MouseKey(static_cast<int>(mouse));
}

bool InputButtonSO::AxisIsPushed() const {
    // Only the sign matters: a reading of -0.3 pushes AxisNegative and not AxisPositive, and 0
    // pushes neither.
    return ReadsAxis() && (type == InputType::AxisNegative ? axisValue() < 0 : axisValue() > 0);
}

void InputButtonSO::OpenAxisPress() {
    if (axisPressed || !AxisIsPushed()) return;
    axisPressed = true;
    axisReleased = false;
    axisPressFrame = Time::Frame();
}

void InputButtonSO::CloseAxisPress() {
    if (!axisPressed || axisValue() != 0) return;
    axisPressed = false;
    axisReleased = true;
}

void InputButtonSO::ButtonPressed() {
    WithBindings([](InputButtonSO& button) { button.inputPressed = true; });
}

void InputButtonSO::ButtonHold() {
    WithBindings([](InputButtonSO& button) { button.inputHold = true; });
}

void InputButtonSO::ButtonReleased() {
    WithBindings([](InputButtonSO& button) {
        // The hold has to end here, as EndFrame leaves inputHold alone.
        button.inputHold = false;
        button.inputReleased = true;
    });
}

void InputButtonSO::TakeAction(const ActionContext& context, bool& flag) {
    if (context.type == Platform::InputAction::Type::Float) {
        // A float action only raises the flag. EndFrame lowers inputPressed again, and
        // InputCancelled lowers inputHold.
        if (context.phase == ActionContext::Phase::Performed) flag = true;
        return;
    }
    valueV2 = context.value;
    const float reading = axisToRead == Axis::X ? valueV2.x : valueV2.y;
    // Sets the flag either way and in whichever phase, so a stick that leaves the range lowers it.
    // With limits 0.5 and 99, a reading of 0.7 gives true and 0.2 gives false; both limits are
    // included.
    flag = reading >= minThreshold && reading <= maxThreshold;
}

void InputButtonSO::InputCancelled(const ActionContext& context) {
    if (context.phase != ActionContext::Phase::Cancelled) return;
    inputHold = false;
    inputReleased = true;
}

void InputButtonSO::TakePress() {
    WithBindings([](InputButtonSO& button) {
        // Both sources of a press have to go: the flag, and the key, which Pressed checks with
        // PressTaken.
        button.inputPressed = false;
        Input::TakePress(button.DeviceKey());
    });
}

void InputButtonSO::EndFrame() {
    // axisPressed stays, because an axis press outlasts the frame; clearing it would make an axis
    // that is still pushed count as a new press.
    WithBindings(
        [](InputButtonSO& button) { button.inputPressed = button.inputReleased = button.axisReleased = false; });
}

void InputButtonSO::ResetState() {
    EndFrame();
    WithBindings([](InputButtonSO& button) { button.inputHold = button.axisPressed = false; });
}

void InputButtonSO::RestoreSavedValues() {
    Restore(key, PreferenceKey(keyPrefix));
    Restore(mouse, PreferenceKey(mousePrefix));
    Restore(type, PreferenceKey(typePrefix));
    axisName = Name(Preferences::GetString(PreferenceKey(axisPrefix), axisName.Text()));
}

void InputButtonSO::DeleteSavedValues() {
    // Only the stored choices go; the fields keep their present values.
    for (const auto prefix : {keyPrefix, mousePrefix, axisPrefix, typePrefix})
        Preferences::DeleteKey(PreferenceKey(prefix));
}

void InputButtonSO::OverrideKeyboardKey(KeyCode code) { Override(key, code, PreferenceKey(keyPrefix)); }

void InputButtonSO::OverrideMouseKey(int button) {
    Override(mouse, Platform::EnumFromNumber<InputMouse>(button).value_or(InputMouse::None),
             PreferenceKey(mousePrefix));
}

void InputButtonSO::OverrideType(InputType kind) { Override(type, kind, PreferenceKey(typePrefix)); }

void InputButtonSO::OverrideAxisName(Name axis) {
    axisName = axis;
    Preferences::SetString(PreferenceKey(axisPrefix), axis.Text());
}

}  // namespace Corvane::TaldorEngine
