/*
 * Runs a hold and then a fade on each frame, while subclasses supply the target, the alpha setter
 * and the direction.
 */
#include "core/effects/fade_color.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics/text_label.h"

namespace Corvane {

DESCRIBE(FadeColor, Component, FIELDS(fadeTime, holdTime, deactivate));
DESCRIBE(SpriteRendererFadeColor, FadeColor, FIELDS(rendererRef, reverseFade));
DESCRIBE(TextFadeColor, FadeColor, FIELDS(text));

void FadeColor::WhenEnabled() {
    fadeCounter = holdCounter = 0;
    hasFadedIn = false;
    // Shows the starting alpha during the hold: 1 before a fade-out, 0 before a fade-in.
    if (HasTarget()) SetAlpha(StartAlpha());
}

void FadeColor::EachFrame() {
    if (!HasTarget() || hasFadedIn || !Clock::TimerExpired(holdCounter, holdTime)) return;
    bool complete = false;
    SetAlpha(Compute::Lerp(StartAlpha(), 1 - StartAlpha(), fadeTime, fadeCounter, complete));
    if (!complete) return;
    // Stays false after a fade-out, so only a finished fade-in stops `EachFrame` from going on.
    hasFadedIn = FadesIn();
    if (deactivate) Owner().SetActive(false);
}

void SpriteRendererFadeColor::SetAlpha(float alpha) { rendererRef->color.a = alpha; }

void TextFadeColor::SetAlpha(float alpha) { text->SetAlpha(alpha); }

}  // namespace Corvane
