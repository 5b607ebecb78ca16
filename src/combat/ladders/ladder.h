#pragma once

#include "combat/ladders/fence_flip.h"
#include "core/collision/world_collision.h"

namespace Corvane::TaldorEngine::Interactables {

/// A ladder, or a fence that can be climbed on both sides.
class Ladder final : public Component {
    DESCRIBED(Ladder);

public:
    static inline Registry<Ladder> ladders;

    bool canFlip = false;      ///< A climber that reaches an edge goes round it to the other side.
    bool canFlipX = false;     ///< Round the sides.
    bool canFlipY = false;     ///< Round the top and the bottom.
    float reverseTime = 0.5f;  ///< Seconds that this takes.
    FenceFlip fenceFlip;
    LadderInstance ladder;
    bool localBounds = false;  ///< The rectangle is given relative to the object, as a template needs.
    // Only for those who write levels: they change nothing in the game.
    bool foldOut = false;
    bool reverseFoldOut = false;
    bool test = false;

    /// The newest ladder that the character's head or feet are on, or null.
    static Ladder* Find(const WorldCollision& character, Vector2 velocity);

private:
    void WhenCreated() override;
    void WhenEnabled() override { ladders.Add(this); }
    void WhenDisabled() override { ladders.Remove(this); }

    bool Holds(const WorldCollision& character, Vector2 velocity) const;
};

}  // namespace Corvane::TaldorEngine::Interactables
