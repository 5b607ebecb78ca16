/*
 * Sorts pointer input into separate events. A click starts a routine that waits out the
 * double-click time and then submits, while a second click within that time stops the routine and
 * raises onDoubleClick instead. Long clicks run on a routine of their own, started by the press
 * and settled by isPointerDown. Entering or selecting the button also moves the shared
 * UISelectReticle onto it.
 */
#include "shell/ui/ui_button.h"

#include "shell/ui/ui_select_reticle.h"

namespace ombrix::games::brellix::runtime {

using Platform::Pointer;

DESCRIBE(UIButton, Platform::Selectable,
         FIELDS(SelectableIndicatorEnable, doubleClickTimeThreshold, longClickTimeThreshold, onClick, onDoubleClick,
                onLongClick, OnPointerEnterEvent, OnSelectEvent),
         METHODS(Press));

void UIButton::Press() {
    // Checked at the moment of raising, so a button that became unusable during the double-click
    // wait raises no onClick.
    if (isActiveAndInteractable()) onClick.Raise();
}

void UIButton::WhenClicked(const Pointer&) {
    // The exchange stores this click's time and hands back the previous one: clicks at 10.0 and
    // 10.2 give 0.2, which is within the default 0.25.
    const float sinceLastClick = Time::Now() - std::exchange(lastClickTime, Time::Now());
    if (!pendingClick.IsRunning()) {
        pendingClick = StartRoutine(AwaitSecondClick());
    } else if (sinceLastClick <= doubleClickTimeThreshold) {
        // Without the stop, the waiting routine would still submit and raise onClick after the
        // double click.
        pendingClick.Stop();
        Log::Info("A double click cancelled the single one");
        FlashPressed();
        onDoubleClick.Raise();
    }
}

Routine UIButton::AwaitSecondClick() {
    co_await RealSeconds(doubleClickTimeThreshold);
    WhenSubmitted();
}

void UIButton::WhenPointerDown(const Pointer& pointer) {
    Selectable::WhenPointerDown(pointer);
    isPointerDown = true;
    StartRoutine(AwaitLongClick());
}

Routine UIButton::AwaitLongClick() {
    co_await RealSeconds(longClickTimeThreshold);
    if (isPointerDown) onLongClick.Raise();
}

void UIButton::WhenPointerUp(const Pointer& pointer) {
    Selectable::WhenPointerUp(pointer);
    isPointerDown = false;
}

void UIButton::WhenPointerEntered(const Pointer& pointer) {
    Selectable::WhenPointerEntered(pointer);
    if (SelectableIndicatorEnable && isActiveAndInteractable()) {
        Select();
        UISelectReticle::Instance().OnChangeParent(&GetRectTransform());
    }
    OnPointerEnterEvent.Raise();
}

void UIButton::WhenSubmitted() {
    Press();
    FlashPressed();
}

void UIButton::WhenSelected() {
    Selectable::WhenSelected();
    if (SelectableIndicatorEnable) UISelectReticle::Instance().OnChangeParent(&GetRectTransform());
    OnSelectEvent.Raise();
}

// The toolkit's own step stays: a selected control wears the highlighted look, which every button that the keys pass
// over would otherwise keep.
void UIButton::WhenDeselected() {
    Selectable::WhenDeselected();
    // Null takes the reticle off this control, so that it does not go down with the control's
    // scene.
    UISelectReticle::Instance().OnChangeParent(nullptr);
}

}  // namespace ombrix::games::brellix::runtime
