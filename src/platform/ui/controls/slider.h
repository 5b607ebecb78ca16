#pragma once

#include "platform/scene/event.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

/// Chooses a number from left to right. A press on the track moves the handle there; a grabbed handle keeps
/// its value until it is dragged.
class Slider final : public Selectable, public DragHandler {
    DESCRIBED(Slider);

public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Stretches across its parent up to the value. By default the descendant "Fill".
    Ref<RectTransform> handle;  ///< Moves across its parent. By default the descendant "Handle".
    Event<float> onChanged;

    float GetValue() const { return value; }
    /// Kept within the range.
    void SetValue(float newValue);
    /// Raises no event.
    void SetValueSilently(float newValue);

private:
    void WhenEnabled() override;
    void WhenPointerDown(const Pointer& pointer) override;
    void WhenDragged(const Pointer& pointer) override;
    void WhenNavigated(Vector2 direction) override;

    void FindParts();
    const RectTransform& Track() const;
    float PointerX(const Pointer& pointer) const;

    float value = 0;
    float grabOffset = 0;  ///< From the handle's middle to where it was grabbed, in the track's space.
};

}  // namespace Platform
