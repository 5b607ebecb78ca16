/*
 * Advances through a sprite list at a fixed rate while enabled; the first step shows the second
 * sprite, and a one-sprite list repeats.
 */
#include "presentation/text/ui_animation.h"

#include "core/utility/clock.h"

namespace Corvane {

DESCRIBE(UIAnimation, Component, FIELDS(image, sprites, fps));

void UIAnimation::WhenEnabled() {
    counter = 0;
    frameIndex = 0;
}

void UIAnimation::EachFrame() {
    if (!image || sprites.empty() || !Clock::Timer(counter, 1 / fps)) return;
    frameIndex = (frameIndex + 1) % sprites.Count();
    image->SetSprite(sprites[frameIndex]);
}

}  // namespace Corvane
