/*
 * Plays the chosen animations on a skeleton's track. The base class picks the packet,
 * PlayAnimation or PlayThenLoop puts it on the track and keeps the resulting entry, and OnLoopOnce
 * later watches that entry for its end.
 */
#include "presentation/sprites/variants/sprite_engine_skeletal.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(SkeletalPacket, AnimationPacket, FIELDS(loopOnce, onLoopOnce, randomAnimations, isRandom, canSync, syncID));
DESCRIBE(SpriteEngineSkeletal, SpriteEngineBase, FIELDS(animations, animator));

void SpriteEngineSkeletal::WhenCreated() {
    // Without an animator Begin is not reached, so the engine neither registers nor picks a first
    // animation.
    if (animator) return Begin();
    Log::Warning("{}: a skeletal sprite engine needs a SkeletonAnimation, and was not initialised", Label());
    SetEnabled(false);
}

void SpriteEngineSkeletal::SetupSkeletalSettings() {
    if (!animator) return;
    animator->updateWhenInvisible = false;
    animator->loop = true;
}

void SpriteEngineSkeletal::Play() {
    if (isVisible) SpriteEngineBase::Play();
}

void SpriteEngineSkeletal::Animate() {
    if (const std::optional<Name> turn = Turn()) PlayThenLoop(*turn, currentAnimation);
    OnLoopOnce();
}

void SpriteEngineSkeletal::FlipAnimation(Flip direction) {
    Vector2 scale = animator->Scale();
    (IsSideways(direction) ? scale.x : scale.y) = SignOf(direction);
    animator->SetScale(scale);
}

void SpriteEngineSkeletal::PlayAnimation(const SkeletalPacket& packet, bool inSync) {
    // Read before SetAnimation replaces the entry. With no entry, as after a finished one-shot,
    // even a synced start begins at 0.
    const float trackTime = inSync && entry ? entry->trackTime : 0;
    entry = animator->SetAnimation(playAnimation, !packet.loopOnce);
    if (entry) entry->trackTime = trackTime;
}

void SpriteEngineSkeletal::PlayThenLoop(Name first, Name second) {
    animator->SetAnimation(first, false);
    entry = animator->QueueAnimation(second, true);
}

void SpriteEngineSkeletal::OnLoopOnce() {
    // Looping entries are passed over; for the others the null entry makes sure that the event is
    // raised once, not in every later frame.
    if (!entry || entry->loop || !entry->IsComplete() || !current) return;
    // Cleared first, so that an animation started by a listener keeps its entry.
    entry = nullptr;
    current->onLoopOnce.Raise();
}

}  // namespace Corvane::CorvaneSprite
