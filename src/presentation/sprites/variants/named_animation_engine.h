#pragma once

#include "presentation/sprites/animation_packet.h"
#include "presentation/sprites/sprite_engine_base.h"

namespace Corvane::CorvaneSprite {

/// Chooses among packets that only name an animation, for a back end that holds the animations and their clock.
template <class Packet>
class NamedAnimationEngine : public SpriteEngineBase {
public:
    std::vector<Packet> animations;  ///< Not to be resized once the engine plays.

    void SetNewAnimation(Name newAnimation) override {
        Packet* named = newAnimation == currentAnimation ? nullptr : FindPacket(animations, newAnimation);
        if (!named) return;

        playAnimation = named->isRandom ? RandomAnimation::Get(named->randomAnimations, newAnimation) : newAnimation;
        const Packet* variant = FindPacket(animations, playAnimation);
        const Packet& packet = variant ? *variant : *named;
        const Packet* previous = std::exchange(current, named);
        const Name previousName = std::exchange(currentAnimation, newAnimation);

        if (const std::optional<Name> transition = packet.Transition(tree, previousName)) {
            PlayTransition(*transition, packet);
        } else {
            PlayAnimation(packet, previous && previous->SyncsInto(packet));
        }
    }

    void SetFirstAnimation() override {
        current = nullptr;
        currentAnimation = {};
        Owner().SetActive(true);
        if (!animations.empty()) SetNewAnimation(animations.front().name);
    }

protected:
    /// A subclass calls this when it is created, once it knows that it has a back end.
    void Begin() {
        Register();
        if (setToFirst && !animations.empty()) SetNewAnimation(animations.front().name);
    }

    /// The animation that shows a turn, in a frame that has one.
    std::optional<Name> Turn() const {
        return current ? current->TurnTransition(tree, currentAnimation) : std::nullopt;
    }

    /// Both lead to `playAnimation`. `inSync` takes over the place that the last animation had reached.
    virtual void PlayAnimation(const Packet& packet, bool inSync) = 0;
    virtual void PlayTransition(Name transition, const Packet& following) = 0;

    Packet* current = nullptr;  ///< The packet named by `currentAnimation`.
    Name playAnimation;         ///< `currentAnimation`, or the variant drawn for it.
};

}  // namespace Corvane::CorvaneSprite
