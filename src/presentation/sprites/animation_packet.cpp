/*
 * Picks animations from lists in which order matters: the first transition that matches the
 * animation left and whose signal is true wins, and random variants are tried in turn until one is
 * taken.
 */
#include "presentation/sprites/animation_packet.h"

#include "presentation/sprites/sprite_tree.h"

namespace Corvane::CorvaneSprite {

DESCRIBE(AnimationTransition, Record, FIELDS(from, to, condition));
DESCRIBE(AnimationPacket, Record, FIELDS(name, transition, hasTransition, hasChangedDirection));
DESCRIBE(RandomAnimation, Record, FIELDS(animation, weight));

std::optional<Name> AnimationPacket::Transition(const SpriteTree& tree, Name from) const {
    if (!hasTransition) return {};
    for (const AnimationTransition& entry : transition) {
        if (entry.from == from && tree.SignalTrue(entry.condition)) return entry.to;
    }
    return {};
}

std::optional<Name> AnimationPacket::TurnTransition(const SpriteTree& tree, Name from) const {
    if (!hasChangedDirection || !tree.SignalTrue("changedDirection"_name)) return {};
    return Transition(tree, from);
}

Name RandomAnimation::Get(const std::vector<RandomAnimation>& list, Name currentAnimation) {
    for (const RandomAnimation& entry : list) {
        // A new number is drawn for each entry, so two weights of 0.5 give the first half the
        // time, the second a quarter, and currentAnimation the remaining quarter.
        if (entry.weight > Random::Value()) return entry.animation;
    }
    return currentAnimation;
}

}  // namespace Corvane::CorvaneSprite
