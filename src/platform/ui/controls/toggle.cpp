/*
 * Flips a flag on a click or a submit, and shows it by switching the check's object on or off.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Toggle, Selectable, FIELDS(isOn, check, onChanged), PROPERTY(isOn, IsOn, SetOn), METHODS(SetOnSilently));

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    SetOnSilently(value);
    onChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (!check) check = FindPart("Check");
    if (check) check->Owner().SetActive(isOn);
}

void Toggle::WhenEnabled() {
    Selectable::WhenEnabled();
    // SetOn would return early here, as the flag is unchanged, and leave the check as it was.
    SetOnSilently(isOn);
}

void Toggle::WhenSubmitted() {
    if (IsUsable()) SetOn(!isOn);
}

}  // namespace Platform
