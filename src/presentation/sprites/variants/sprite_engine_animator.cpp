/*
 * Plays the chosen animations as states of an Animator. The base class picks the packet and calls
 * PlayAnimation or PlayTransition; after a transition state, Play watches the animator's time and
 * moves on to the lasting animation.
 */
#include "presentation/sprites/variants/sprite_engine_animator.h"

namespace Corvane::CorvaneSprite {
namespace {

/// A little before its end, so that a looping transition state does not show its start again.
constexpr float transitionEnd = 0.97f;

}  // namespace

DESCRIBE(AnimatorPacket, AnimationPacket, FIELDS(randomAnimations, isRandom, canSync, syncID));
DESCRIBE(SpriteEngineAnimator, SpriteEngineBase, FIELDS(animator, flipX, flipAngle, animations));

void SpriteEngineAnimator::WhenCreated() {
    if (animator) return Begin();
    Log::Warning("{}: an animator sprite engine needs an Animator, and was not initialised", Label());
}

void SpriteEngineAnimator::Play() {
    if (pause || !IsEnabled()) return;
    if (transition && animator->NormalizedTime() >= transitionEnd) EndTransition();
    SpriteEngineBase::Play();
}

void SpriteEngineAnimator::SetNewAnimation(Name newAnimation) {
    if (!animator || newAnimation == currentAnimation) return;
    // Cleared before the base class runs, since that may call PlayTransition, which sets it again.
    // Asking for the current animation returns earlier and leaves a running transition alone.
    transition = false;
    NamedAnimationEngine::SetNewAnimation(newAnimation);
}

void SpriteEngineAnimator::Animate() {
    if (const std::optional<Name> turn = Turn()) {
        animator->Play(*turn);
        transition = true;
    }
}

void SpriteEngineAnimator::FlipAnimation(Flip direction) {
    Transform& figure = animator->GetTransform();
    // The angle serves left and right only, so up and down are mirrored in both modes.
    if (flipX == FlipType::ScaleX || !IsSideways(direction)) return FlipScale(figure, direction);
    const Vector3 angles = figure.LocalEuler();
    // Only y is replaced: a flipAngle of 90 gives 90 facing right and -90 facing left.
    figure.SetLocalEuler({angles.x, flipAngle * SignOf(direction), angles.z});
}

void SpriteEngineAnimator::PlayAnimation(const AnimatorPacket&, bool inSync) {
    // The place is carried over as normalised time, so states of different lengths stay in step.
    if (inSync) return animator->PlayAt(playAnimation, animator->NormalizedTime());
    animator->Play(playAnimation);
}

void SpriteEngineAnimator::PlayTransition(Name state, const AnimatorPacket& following) {
    animator->Play(state);
    transition = true;
    wasRandom = following.isRandom;
}

void SpriteEngineAnimator::EndTransition() {
    transition = false;
    animator->Play(wasRandom ? playAnimation : currentAnimation);
}

}  // namespace Corvane::CorvaneSprite
