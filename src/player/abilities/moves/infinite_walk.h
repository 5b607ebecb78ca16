#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Walks on by itself, and turns at walls. Abilities that run as its exceptions take the walk for input.
class InfiniteWalk final : public ResettingAbility {
    DESCRIBED(InfiniteWalk);

public:
    Name button;                 ///< Starts and stops it.
    bool autoWallClimb = false;  ///< In the air it presses into a wall, and does not turn.
    bool changeOnInput = false;

    void InfiniteWalkActivate(bool value) { infiniteWalking = value; }

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void MeetWall(const AbilityManager& player);

    int direction = 0;
    bool infiniteWalking = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
