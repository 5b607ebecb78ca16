#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Lets the player's tools fire by their buttons in the frames in which it runs. Their recoil and their hold on the
/// player's movement act in every frame.
class Firearms final : public Ability {
    DESCRIBED(Firearms);

public:
    bool checkIfLowerPriority = false;  ///< Those too stop while it is outranked.
    Event<> onCancel;

    /// Of the tool that is out, for the HUD.
    float Ammunition() const { return ammunition; }

private:
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;
    void LateExecute(AbilityManager& player, Vector2& velocity) override;

    float ammunition = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
