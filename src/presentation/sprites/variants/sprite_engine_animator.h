#pragma once

#include "platform/animation/animator.h"
#include "presentation/sprites/variants/named_animation_engine.h"

namespace Corvane::CorvaneSprite {

/// Its name is that of a state of the animator.
struct AnimatorPacket : AnimationPacket, PacketVariants {
    DESCRIBED(AnimatorPacket);
};

/// Drives an Animator by signals.
class SpriteEngineAnimator final : public NamedAnimationEngine<AnimatorPacket> {
    DESCRIBED(SpriteEngineAnimator);

public:
    /// How left and right are shown: by mirroring, or by turning about the vertical axis.
    enum class FlipType { ScaleX, Angle };

    Ref<Platform::Animator> animator;
    FlipType flipX = FlipType::ScaleX;
    float flipAngle = 0;  ///< Degrees when facing right; its negative when facing left.

    void Play() override;
    void SetNewAnimation(Name newAnimation) override;

private:
    void WhenCreated() override;

    void Animate() override;
    void FlipAnimation(Flip direction) override;
    void PlayAnimation(const AnimatorPacket& packet, bool inSync) override;
    void PlayTransition(Name state, const AnimatorPacket& following) override;
    void EndTransition();

    bool transition = false;  ///< A transition state is playing, and its end is being watched for.
    bool wasRandom = false;
};

}  // namespace Corvane::CorvaneSprite
