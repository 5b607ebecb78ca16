#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Pushes a block that the player walks into on the ground, or, with its button held, pulls it away too. A block is
/// a character tagged "Block": it is handed a share of the player's speed and moves itself at once, through its own
/// collision, so that the player's move then sees where it went.
class PushBlock final : public ResettingAbility {
    DESCRIBED(PushBlock);

public:
    enum class PushType { Automatic, Button };

    PushType type = PushType::Automatic;
    Name pushButton;         ///< Held for a `Button` block; it may then be pulled as well.
    float pushSpeed = 0.5f;  ///< The share of the player's speed that a pushed block gets.
    float pullSpeed = 0.5f;  ///< The share of its speed that the player keeps while pulling.

    bool automatic() const { return type == PushType::Automatic; }

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool HoldEnds(const AbilityManager& player, Vector2 velocity) const;
    bool HoldBegins(const AbilityManager& player);
    /// A wall lies just behind the block's way, where a pull would take the player.
    bool OppositeWall(const WorldCollision& world, Vector2 velocity) const;

    bool active = false;
    Ref<Character> block;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
