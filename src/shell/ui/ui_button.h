#pragma once

#include "platform/prelude.h"
#include "platform/ui/controls/selectable.h"

namespace ombrix::games::brellix::runtime {

/// A button that tells single, double and long clicks apart. A single click therefore counts only once it is too late
/// for a second; a key or a gamepad presses it at once.
class UIButton final : public Platform::Selectable {
    DESCRIBED(UIButton);

public:
    bool SelectableIndicatorEnable = true;  ///< The pointer selects it, and the reticle follows.
    float doubleClickTimeThreshold = 0.25f;
    float longClickTimeThreshold = 1;

    Event<> onClick;
    Event<> onDoubleClick;
    Event<> onLongClick;
    Event<> OnPointerEnterEvent;
    Event<> OnSelectEvent;

    void Press();
    bool isActiveAndInteractable() const { return IsUsable(); }

private:
    void WhenClicked(const Platform::Pointer&) override;
    void WhenPointerDown(const Platform::Pointer& pointer) override;
    void WhenPointerUp(const Platform::Pointer& pointer) override;
    void WhenPointerEntered(const Platform::Pointer& pointer) override;
    void WhenSubmitted() override;
    void WhenSelected() override;
    void WhenDeselected() override;

    Routine AwaitSecondClick();
    Routine AwaitLongClick();

    RoutineHandle pendingClick;
    float lastClickTime = 0;
    bool isPointerDown = false;
};

}  // namespace ombrix::games::brellix::runtime
