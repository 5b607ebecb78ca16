/*
 * Turns presses, drags and sideways navigation into one number and lays the fill and handle out to
 * match. Input goes through SetValue, which leaves clamping and layout to SetValueSilently and
 * adds the event. Pointer positions are measured in the space of the track: the handle's parent,
 * or the slider itself without one.
 */
#include "platform/ui/controls/slider.h"

#include "platform/reflect/describe.h"
#include "platform/ui/events/hit_test.h"

namespace Platform {

DESCRIBE(Slider, Selectable, FIELDS(value, minValue, maxValue, wholeNumbers, fill, handle, onChanged),
         PROPERTY(value, GetValue, SetValue), METHODS(SetValueSilently));

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compares after clamping, so pushing on against an end raises nothing.
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes before the clamp, so the result stays in range even when a bound is not
    // whole.
    value = Maths::Clamp(wholeNumbers ? Maths::Round(newValue) : newValue, minValue, maxValue);
    const float fraction = Maths::InverseLerp(minValue, maxValue, value);
    FindParts();
    // Only the horizontal anchors move. In a range of 10 to 20, a value of 15 stretches the fill
    // from 0 to 0.5 and puts the handle at 0.5.
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::WhenEnabled() {
    // Also finds the handle, which the next line needs to prefer its graphic over the first one at
    // or below the slider.
    SetValueSilently(value);
    if (!graphic && handle) graphic = handle->Owner().Find<Graphic>();
    Selectable::WhenEnabled();
}

void Slider::WhenPointerDown(const Pointer& pointer) {
    Selectable::WhenPointerDown(pointer);
    FindParts();
    const bool onHandle =
        handle && handle->Parent() && handle->LocalRect().Contains(HitTest::ToLocal(*handle, pointer.position));
    // A handle with its middle at 40, grabbed at 43, gives 3, so a drag to 63 puts the middle at
    // 60 without a jump.
    grabOffset = onHandle ? PointerX(pointer) - HitTest::ToLocal(Track(), HitTest::CenterOf(*handle)).x : 0;
    if (!onHandle) WhenDragged(pointer);
}

void Slider::WhenDragged(const Pointer& pointer) {
    if (!IsUsable()) return;
    const Rect& span = Track().LocalRect();
    const float fraction = Maths::InverseLerp(span.x, span.Max().x, PointerX(pointer) - grabOffset);
    SetValue(Maths::Lerp(minValue, maxValue, fraction));
}

void Slider::WhenNavigated(Vector2 direction) {
    constexpr float stepsAcross = 10;
    if (direction.x == 0 || !IsUsable()) return Selectable::WhenNavigated(direction);
    // Whole numbers move by 1, as rounding could swallow a tenth of the range: from 2 in a range
    // of 0 to 3, 2.3 would round back to 2.
    SetValue(value + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / stepsAcross));
}

const RectTransform& Slider::Track() const {
    return handle && handle->Parent() ? RectTransform::Of(*handle->Parent()) : GetRectTransform();
}

float Slider::PointerX(const Pointer& pointer) const { return HitTest::ToLocal(Track(), pointer.position).x; }

void Slider::FindParts() {
    if (!fill) fill = FindPart("Fill");
    if (!handle) handle = FindPart("Handle");
}

}  // namespace Platform
