#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Lowers the player's box while a button is held, and for as long after that as there is no room to stand.
class Crouch final : public Ability {
    DESCRIBED(Crouch);

public:
    Name button = "Down"_name;
    float height = 1;
    float offset = 0;  ///< Moves the lowered box down.

    bool crawl = false;
    float crawlFriction = 1;  ///< A factor on the walking speed.
    float maxCrawlSpeed = 8;

    bool crouchJump = false;  ///< It can hop without standing up.
    float jumpScale = 0.5f;
    bool canJumpBoost = false;  ///< Keeping still for `chargeTime` seconds charges a high jump.
    float jumpBoost = 1;
    float chargeTime = 0;

    Name enterWE;
    Name exitWE;
    EventFloat onHighJump;  ///< Each frame of charging, with the part done.
    EventEffect onEnter;
    EventEffect onExit;  ///< Each time it finds that there is room to stand.

    /// It stands on a one-way edge, and is about to drop through.
    static bool IsEdge2D(const WorldCollision& world);

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void Begin(AbilityManager& player);
    void Crawl(AbilityManager& player, Vector2& velocity) const;
    bool ChargedJump(AbilityManager& player, Vector2& velocity);
    /// False if jump is not asked for, or there is no room.
    bool TryJump(AbilityManager& player, Vector2& velocity, float scale);
    bool SafelyStandUp(const AbilityManager& player);

    float chargeCounter = 0;
    bool hasCrouchJumped = false;
    bool hasCrouched = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
