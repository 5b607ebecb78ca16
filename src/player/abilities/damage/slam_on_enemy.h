#pragma once

#include "player/abilities/damage/invulnerability.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// A dive that hurts everything round the landing. Nothing hurts the player meanwhile, and `pause` does not stop it.
class SlamOnEnemy final : public ResettingAbility {
    DESCRIBED(SlamOnEnemy);

public:
    Name slamButton;
    float slamVelocity = 20;  ///< Added to the fall each frame.
    bool blockVelX = false;
    bool ground = false;  ///< It stays down for `groundTime` seconds after landing.
    float groundTime = 0;

    LayerMask layer;
    float damage = 0;
    float damageForce = 1;
    float impactRadius = 2;

    Name slamWE;
    Name slamBeginWE;
    EventEffect onSlam;  ///< The landing hurt something.
    EventEffect onSlamBegin;

private:
    void Initialize(Player&) override { invulnerability.Initialize(Owner()); }
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void Land(AbilityManager& player);
    void Recover(AbilityManager& player);
    ImpactPacket& Attack(const AbilityManager& player, Name worldEffect) const;

    Invulnerability invulnerability;
    bool begin = false;
    bool holding = false;
    bool isSlamming = false;
    float groundCounter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
