#pragma once

#include "player/abilities/damage/invulnerability.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Hurts a player who lands far below where it left the ground, and stuns it for a moment.
class HighFall final : public Ability {
    DESCRIBED(HighFall);

public:
    float height = 10;  ///< The shortest fall that hurts.
    float damage = 1;
    float holdTime = 1;  ///< Seconds for which it can neither walk nor be hurt.

private:
    void Initialize(Player&) override { invulnerability.Initialize(Owner()); }
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void LandHard();

    Invulnerability invulnerability;
    bool active = false;
    bool inAir = false;
    float jumpPoint = 0;  ///< The height at which it left the ground.
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
