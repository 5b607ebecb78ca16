#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine {

class Melee;

namespace ThePlayer {

/// Wields the melee weapons among the player's children. One of them is current, and the others are inactive.
class Melee final : public Ability, public UnarmedAttack {
    DESCRIBED(Melee);

public:
    using Weapon = TaldorEngine::Melee;

    float coolDown = 0;  ///< Seconds after a change of weapon in which no button changes it again.

    std::vector<Ref<Weapon>> melee;  ///< The current one comes first.

    // A name or an index that no weapon has leaves them all inactive.
    void ChangeMeleeAttack(Name meleeName) { ChangeMeleeAttack(meleeName, true); }
    void ChangeMeleeAttack(Name meleeName, bool reset);
    void ChangeMeleeAttack(int index) { Change(index, true); }
    void TurnOffMeleeAttack();
    /// For the last frame of each attack's animation.
    void CompleteAttack();
    bool MeleeAttackIsActive() const;

    void PauseForTool(bool toolIsOut) override { pause = toolIsOut; }

private:
    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    Weapon* Current() const { return melee.empty() ? nullptr : melee.front().Get(); }
    void Change(int index, bool reset);
    /// The index of the weapon whose buttons ask for it.
    std::optional<int> FindCandidate() const;
    void Draw(int index);

    float coolDownCounter = 0;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
