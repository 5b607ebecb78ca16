#pragma once

#include "core/characters/signal_table.h"

namespace Corvane::CorvaneSprite {

struct Branch;

/// One level of a signal tree; the first branch that leads to a leaf wins. Content may write it as a map, from each
/// signal to a leaf's word or to the next level: `{"onGround": {"velX": "run", "alwaysTrue": "idle"}}`.
struct Branches : std::vector<Branch> {};

struct Branch {
    DESCRIBED(Branch);

    Name signal;
    Name sprite;  ///< Of a leaf: an animation, or one of "flipLeft", "flipRight", "flipUp" and "flipDown".
    Branches nodes;

    bool Empty() const { return nodes.empty(); }
};

/// Decides from this frame's signals which animation shows, and which way it faces.
class SpriteTree {
    DESCRIBED(SpriteTree);

public:
    Branches branch;
    Branches spriteFlip;
    std::vector<Name> signals;  ///< Stored for level tools.

    /// Shared with the character, once it has handed its own over.
    std::shared_ptr<SignalTable> signal = std::make_shared<SignalTable>();

    void Set(Name signalName, bool value) { signal->Set(signalName, value); }
    bool SignalTrue(Name signalName) const { return signal->IsSet(signalName); }
    void ClearSignals() { signal->Clear(); }

    /// The animation to show: in a frame in which no leaf is reached, the one chosen last.
    Name FindNextAnimation();
    /// The leaf that the signals lead to, or null.
    const Branch* SearchTree(const Branches& branches) const;

private:
    Name tempSprite;
};

}  // namespace Corvane::CorvaneSprite

template <>
struct Platform::Codec<Corvane::CorvaneSprite::Branches> : Codec<std::vector<Corvane::CorvaneSprite::Branch>> {
    static void Read(Corvane::CorvaneSprite::Branches& target, const Value& value, Reader& reader);
};
