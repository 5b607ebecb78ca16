#pragma once

#include "platform/prelude.h"
#include "platform/tween/tween_sequence.h"
#include "platform/ui/events/ui_handlers.h"

namespace ombrix::games::brellix::runtime {

/// Tells content that its object was selected.
class ButtonExtra final : public Component, public Platform::SelectionHandler {
    DESCRIBED(ButtonExtra);

public:
    Event<> OnSelectEvent;

private:
    void WhenSelected() override { OnSelectEvent.Raise(); }
};

/// Gives a control other than a UIButton the reticle and a little punch when it is selected.
class SelectIndicatorHelper final : public Component, public Platform::SelectionHandler {
    DESCRIBED(SelectIndicatorHelper);

public:
    Event<> OnSelectEvent;

private:
    void WhenSelected() override;

    Platform::TweenSequence punch;
};

}  // namespace ombrix::games::brellix::runtime
