#pragma once

#include "platform/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::Vantrel2DCamera::TestMode {

/// A looping animation.
struct Sprites {
    DESCRIBED(Sprites);

    std::string name;
    float rate = 0;  ///< Seconds a frame.
    std::vector<Ref<Platform::Sprite>> frame;
};

/// Plays one of a few animations, chosen by name.
class PlaySprite {
    DESCRIBED(PlaySprite);

public:
    std::vector<Sprites> sprites;
    Ref<Transform> transform;  ///< Carries the sprite renderer.
    bool pause = false;

    void Initialize();
    void Execute();
    /// Does nothing for the animation that is playing, or for an unknown name.
    void Set(std::string_view spriteName);

private:
    void Show(std::size_t index);

    Ref<Platform::SpriteRenderer> render;
    const Sprites* current = nullptr;
    std::size_t next = 0;
    float timer = 0;
};

}  // namespace Corvane::Vantrel2DCamera::TestMode
