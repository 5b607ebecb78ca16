/*
 * Switches a frame clock between named packets. A request finds its packet, may exchange it for a
 * random variant, and then either plays a transition with the packet queued behind it or sets the
 * packet at once. Each frame a turn may cut in before the clock steps. The player must be
 * initialized before Begin, which can start an animation straight away.
 */
#include "presentation/sprites/sprite_engine.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(FrameListEngine, SpriteEngineBase, FIELDS(sprites, spriteSwap), METHODS(SpriteSwap));
DESCRIBE(SpriteEngine, FrameListEngine, FIELDS(player));
DESCRIBE(SpriteEngineUI, FrameListEngine, FIELDS(player));

void FrameListEngine::Begin(bool playFirst) {
    Register();
    if (spriteSwap) spriteSwap->Initialize({*this, sprites});
    if (playFirst && !sprites.empty()) SetNewAnimation(sprites.front().name);
}

void FrameListEngine::SpriteSwap(Name skinName) {
    if (spriteSwap) spriteSwap->Swap(skinName, sprites);
}

void FrameListEngine::SetNewAnimation(Name newAnimation) {
    if (newAnimation == currentAnimation) return;
    SpritePacket* named = GetSprite(newAnimation);
    if (!named) return;

    const SpritePacket& packet = named->isRandom ? GetRandom(*named) : *named;
    // The packet asked for is remembered, not its variant, so repeating the name does not draw
    // another variant.
    const SpritePacket* previous = std::exchange(current, named);
    const Name previousName = std::exchange(currentAnimation, newAnimation);
    if (PlayTransition(packet.Transition(tree, previousName), packet)) return;

    if (previous && previous->SyncsInto(packet)) {
        GetClock().SetAnimationSync(packet);
    } else {
        GetClock().SetAnimation(packet);
    }
}

void FrameListEngine::SetFirstAnimation() {
    // With the name emptied, the check for an unchanged animation lets the first one restart, and
    // without a previous packet nothing is synced.
    current = nullptr;
    currentAnimation = {};
    Owner().SetActive(true);
    if (!sprites.empty()) SetNewAnimation(sprites.front().name);
}

void FrameListEngine::Animate() {
    if (current) PlayTransition(current->TurnTransition(tree, currentAnimation), *current);
    GetClock().Play();
}

SpritePacket& FrameListEngine::GetRandom(SpritePacket& packet) {
    SpritePacket* variant = GetSprite(RandomAnimation::Get(packet.randomAnimations, packet.name));
    return variant ? *variant : packet;
}

bool FrameListEngine::PlayTransition(std::optional<Name> transition, const SpritePacket& following) {
    const SpritePacket* packet = FindPacket(sprites, transition);
    // A transition that names an unknown packet counts as none, so SetNewAnimation goes on to
    // start the packet directly.
    if (!packet) return false;
    GetClock().SetAnimation(*packet);
    GetClock().SetNextAnimation(following);
    return true;
}

void SpriteEngine::WhenCreated() {
    player.Initialize(GetTransform());
    Begin(setToFirst);
}

void SpriteEngineUI::WhenCreated() {
    player.Initialize(GetTransform());
    Begin(true);
}

}  // namespace Corvane::CorvaneSprite
