#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/sprites/sprite_tree.h"

namespace Corvane::CorvaneSprite {

/// Turns signals into an animation and a facing, once a frame. Subclasses say what it means to show them.
class SpriteEngineBase : public Component, public SignalPlayer {
    DESCRIBED(SpriteEngineBase);

public:
    enum class Flip { Left, Right, Up, Down };

    Ref<Platform::SpriteRenderer> render;  ///< For the kinds that have no player with a renderer of its own.
    SpriteTree tree;
    bool setToFirst = true;  ///< Starts the first animation when created. Being enabled starts it in any case.
    bool pause = false;      ///< It neither plays nor forgets its signals.

    Name currentAnimation;

    /// One frame, for the sprite manager. Every signal lives for exactly one of them.
    virtual void Play();
    /// Ignores the current animation's name, and unknown ones.
    virtual void SetNewAnimation(Name /*newAnimation*/) {}
    virtual void SetFirstAnimation() {}
    /// Shows what the tree chose this frame.
    void FinalizeAnimation(Name newAnimation) { SetNewAnimation(newAnimation); }

    void SetSignals(std::shared_ptr<SignalTable> table) override { tree.signal = std::move(table); }
    void SetSignal(Name signal) override { tree.Set(signal, true); }
    void SetSignalTrue(Name signal) { SetSignal(signal); }
    void SetSignalFalse(Name signal) override { tree.Set(signal, false); }
    /// For something that moves without being a character.
    void SetVelXSignals(float velX);
    void Pause(bool value) { pause = value; }

protected:
    static bool IsSideways(Flip direction) { return direction == Flip::Left || direction == Flip::Right; }
    /// -1 for the two directions that mirror the image.
    static float SignOf(Flip direction) { return direction == Flip::Left || direction == Flip::Down ? -1 : 1; }

    /// A subclass calls this when it is created, and is played from then on.
    void Register();
    virtual void FlipAnimation(Flip /*direction*/) {}
    /// Moves the chosen animation on. This frame's signals still hold.
    virtual void Animate() {}

    static void FlipRenderer(Platform::SpriteRenderer& renderer, Flip direction);
    static void FlipScale(Transform& transform, Flip direction);

    void WhenEnabled() override;
    void WhenDisabled() override { pause = true; }

private:
    void ApplyFlipTree();
};

}  // namespace Corvane::CorvaneSprite
