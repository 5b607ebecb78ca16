#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Hangs from any ceiling that is not tagged "NoClimb", and moves along it.
class Ceiling final : public Ability {
    DESCRIBED(Ceiling);

public:
    float friction = 1;     ///< A factor on the walking speed.
    bool autoGrip = false;  ///< Jump need not be held; a press lets go.
    bool edgeJump = false;  ///< On a one-way edge, that press jumps up through it.
    float jumpScale = 1;

private:
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;
    void PostCollisionExecute(AbilityManager& player, Vector2 velocity) override;

    void JumpOff(AbilityManager& player, Vector2& velocity) const;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
