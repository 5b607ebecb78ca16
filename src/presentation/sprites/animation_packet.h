#pragma once

#include "platform/prelude.h"

namespace Corvane::CorvaneSprite {

class SpriteTree;

/// Plays `to` first, when the animation left is `from` and the signal `condition` is true.
struct AnimationTransition {
    DESCRIBED(AnimationTransition);

    Name from;
    Name to;
    Name condition;
};

/// What a named animation has in every kind of sprite engine.
struct AnimationPacket {
    DESCRIBED(AnimationPacket);

    Name name;
    std::vector<AnimationTransition> transition;
    bool hasTransition = false;
    bool hasChangedDirection = false;  ///< A turn plays the transition whose `from` is this animation itself.

    /// The animation that leads here from `from`, if one applies now.
    std::optional<Name> Transition(const SpriteTree& tree, Name from) const;
    /// The same, but only in a frame in which the character turns round.
    std::optional<Name> TurnTransition(const SpriteTree& tree, Name from) const;
};

struct RandomAnimation {
    DESCRIBED(RandomAnimation);

    Name animation;
    float weight = 0.5f;  ///< The chance of being taken, if no entry before it was.

    static Name Get(const std::vector<RandomAnimation>& list, Name currentAnimation);
};

/// For packets that can stand for one of several animations, and take over another's place in the cycle.
struct PacketVariants {
    std::vector<RandomAnimation> randomAnimations;
    bool isRandom = false;
    bool canSync = false;
    int syncID = 0;

    /// Only the packet that is left needs `canSync`.
    bool SyncsInto(const PacketVariants& next) const { return canSync && syncID == next.syncID; }
};

/// The first packet of that name, or null.
template <class Packet>
Packet* FindPacket(std::vector<Packet>& packets, std::optional<Name> name) {
    if (!name) return nullptr;
    const auto found = std::ranges::find(packets, *name, &AnimationPacket::name);
    return found == packets.end() ? nullptr : &*found;
}

}  // namespace Corvane::CorvaneSprite
