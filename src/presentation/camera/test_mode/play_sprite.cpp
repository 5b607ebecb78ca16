/*
 * Steps through the frames of one chosen animation on the renderer of the transform's owner.
 * Initialize must come first, then Execute each frame, while Set may switch the animation in
 * between.
 */
#include "presentation/camera/test_mode/play_sprite.h"

#include "core/utility/clock.h"
#include "presentation/camera/named.h"

namespace Corvane::Vantrel2DCamera::TestMode {

DESCRIBE(Sprites, Record, FIELDS(name, rate, frame));
DESCRIBE(PlaySprite, Record, FIELDS(sprites, transform));

void PlaySprite::Initialize() {
    if (sprites.empty()) return;
    render = transform->Owner().Require<Platform::SpriteRenderer>();
    // This points into `sprites`, so the list must not be resized afterwards.
    current = &sprites.front();
}

void PlaySprite::Execute() {
    if (!pause && current && Clock::Timer(timer, current->rate)) Show(next + 1);
}

void PlaySprite::Set(std::string_view spriteName) {
    const Sprites* named = FindNamed(sprites, spriteName);
    if (!named || named == current) return;
    current = named;
    pause = false;
    timer = 0;
    Show(0);
}

void PlaySprite::Show(std::size_t index) {
    if (current->frame.empty()) return;
    // Wraps the index: with 4 frames, 3 + 1 gives 0.
    next = index % current->frame.size();
    render->SetSprite(current->frame[next]);
}

}  // namespace Corvane::Vantrel2DCamera::TestMode
