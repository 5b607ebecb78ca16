#pragma once

#include "platform/scene/event.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

class Toggle final : public Selectable {
    DESCRIBED(Toggle);

public:
    Ref<RectTransform> check;  ///< Active while it is on. By default the descendant named "Check".
    Event<bool> onChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    /// Raises no event.
    void SetOnSilently(bool value);

private:
    void WhenEnabled() override;
    void WhenClicked(const Pointer&) override { WhenSubmitted(); }
    void WhenSubmitted() override;

    bool isOn = false;
};

}  // namespace Platform
