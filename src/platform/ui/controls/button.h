#pragma once

#include "platform/scene/event.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

class Button final : public Selectable {
    DESCRIBED(Button);

public:
    Event<> onClick;

    /// Raises `onClick` if the button is usable.
    void Press();

private:
    void WhenClicked(const Pointer&) override { Press(); }
    void WhenSubmitted() override;
};

}  // namespace Platform
