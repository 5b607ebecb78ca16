/*
 * Paints a sprite for good or for a moment. A brief tint enables the component, whose `EachFrame`
 * restores the original colour once the time is up and then disables it again.
 */
#include "core/effects/sprite_renderer_color.h"

namespace Corvane {

DESCRIBE(SpriteRendererColor, Component, FIELDS(colorType, rendererRef, color, colorSet, speed), OVERLOAD(Activate),
         OVERLOAD(Activate, float), METHODS(Set, Interpolate, Flash, Reset));

void SpriteRendererColor::Activate() {
    if (colorType == SetColorType::Set) Set();
    if (colorType == SetColorType::Flash) Flash();
}

void SpriteRendererColor::Activate(float value) {
    if (colorType == SetColorType::Interpolate) return Interpolate(value);
    // Without a value, `Interpolate` has nothing to evaluate and paints nothing.
    Activate();
}

void SpriteRendererColor::Flash() {
    // Maps the sine from -1..1 to 0..1, so a sine of 0 gives an even mix.
    PaintBriefly(Lerp(Color::white, colorSet, (std::sin(Time::Now() * speed) + 1) / 2));
}

void SpriteRendererColor::WhenCreated() {
    if (rendererRef) origin = rendererRef->color;
}

void SpriteRendererColor::EachFrame() {
    if (Time::Now() <= timeStamp) return;
    Reset();
    SetEnabled(false);
}

void SpriteRendererColor::Paint(Color tint) {
    if (rendererRef) rendererRef->color = tint;
}

void SpriteRendererColor::PaintBriefly(Color tint) {
    constexpr float holdTime = 0.05f;
    Paint(tint);
    SetEnabled(true);
    // Each call moves the end on.
    timeStamp = Time::Now() + holdTime;
}

}  // namespace Corvane
