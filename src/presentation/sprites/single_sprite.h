#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/sprites/sprite_sequence.h"

namespace Corvane::CorvaneSprite {

/// A loop that many objects, such as coins, show in step. Its place in the loop outlives scenes.
class SingleAnimationData final : public Asset {
    DESCRIBED(SingleAnimationData);

public:
    SpriteSequence<Ref<Sprite>> data;
    float rate = 0;  ///< Seconds an image.
    int FrameIndex = 0;
    float counter = 0;
};

/// Shows a shared loop on its object's sprite renderer, and costs next to nothing out of view.
class SingleSpriteBase final : public Component {
    DESCRIBED(SingleSpriteBase);

public:
    Ref<SingleAnimationData> DatRef;

    void Play(Ref<Sprite> image);

private:
    void WhenCreated() override;
    void WhenVisible() override { isVisible = true; }
    void WhenInvisible() override { isVisible = false; }

    Ref<Platform::SpriteRenderer> render;
    Ref<Sprite> lastSprite;
    bool isVisible = false;
};

/// Steps each shared loop once a frame, and hands the new image to all who show it.
class SingleSpriteEngine final : public Component {
    DESCRIBED(SingleSpriteEngine);

public:
    /// The scene's manager, made on first use.
    static SingleSpriteEngine& get();

    void Register(SingleSpriteBase& renderer);

private:
    struct Group {
        Ref<SingleAnimationData> animation;
        Registry<SingleSpriteBase> renderers;
        bool hasPlayedOneFrame = false;

        void Play();
    };

    void WhenStarted() override;
    void EachLateFrame() override;

    static inline Ref<SingleSpriteEngine> instance;

    std::vector<Group> spritesDicctionary;
};

}  // namespace Corvane::CorvaneSprite
