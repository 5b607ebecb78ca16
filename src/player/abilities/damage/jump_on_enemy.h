#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine {
class Health;
}

namespace Corvane::TaldorEngine::ThePlayer {

/// Hurts what the player falls onto, and bounces off it. It never asks to run, so it works beside any ability.
class JumpOnEnemy final : public Ability {
    DESCRIBED(JumpOnEnemy);

public:
    LayerMask layer;
    float damage = 1;  ///< 0 turns stomping off.
    float damageForce = 1;
    float bounceForce = 10;
    float bounceForceBoost = 1;  ///< A factor on the bounce while `boostButton` is held.
    Name bounceWE;
    Name boostButton;
    Name avoidTag;  ///< Objects with this tag are never stomped.
    EventEffect onBounce;

    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;

private:
    void WhenCreated() override;
    bool CanStomp(const AbilityManager& player, Vector2 velocity) const;
    bool Avoids(const SceneObject& target) const;
    /// False if the target takes no damage.
    bool Stomp(const AbilityManager& player, const Hit& hit, Vector2& velocity);

    Ref<Health> health;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
