#pragma once

#include "player/abilities/damage/forced_move.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// A scripted throw, up and the way the player faces.
class PlayerThrown final : public ForcedMove {
    DESCRIBED(PlayerThrown);

public:
    float throwTime = 0.25f;

    /// Does nothing before the player's first frame.
    void ActivateThrow();

    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

private:
    void Finish(AbilityManager& player, Vector2& velocity);

    Ref<Character> character;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
