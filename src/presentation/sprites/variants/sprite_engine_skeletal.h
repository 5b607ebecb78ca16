/*
 * Declares the signal-driven engine for skeleton animations and its packet, which adds a one-shot
 * mode to the shared packet data.
 */
#pragma once

#include "platform/animation/skeleton_animation.h"
#include "presentation/sprites/variants/named_animation_engine.h"

namespace Corvane::CorvaneSprite {

struct SkeletalPacket : AnimationPacket, PacketVariants {
    DESCRIBED(SkeletalPacket);

    // Plays the animation once without looping, then raises onLoopOnce.
    bool loopOnce = false;
    Event<> onLoopOnce;
};

/// Drives a skeleton by signals. Off screen it neither plays nor forgets them.
class SpriteEngineSkeletal final : public NamedAnimationEngine<SkeletalPacket> {
    DESCRIBED(SpriteEngineSkeletal);

public:
    Ref<Platform::SkeletonAnimation> animator;

    void Play() override;
    void SetupSkeletalSettings();

private:
    void WhenCreated() override;
    void WhenValidated() override { SetupSkeletalSettings(); }
    void WhenVisible() override { isVisible = true; }
    void WhenInvisible() override { isVisible = false; }

    void Animate() override;
    void FlipAnimation(Flip direction) override;
    void PlayAnimation(const SkeletalPacket& packet, bool inSync) override;
    // The base class has already set `playAnimation` to the new choice when it calls this.
    void PlayTransition(Name transition, const SkeletalPacket&) override { PlayThenLoop(transition, playAnimation); }
    void PlayThenLoop(Name first, Name second);
    void OnLoopOnce();

    // The track entry being watched; null before the first animation and after a one-shot's end
    // was reported.
    std::shared_ptr<Platform::TrackEntry> entry;
    // Starts true, so the engine plays until it is first told that it went out of view.
    bool isVisible = true;
};

}  // namespace Corvane::CorvaneSprite
