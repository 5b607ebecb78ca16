#pragma once

#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Something a player can do. It acts by changing the velocity it is handed and the manager's flags.
///
/// Each frame, of the abilities that ask to run, the one with the lowest `ID` does, along with those it names as
/// exceptions. The others are told to turn off. The hooks stand here in the order in which a frame calls them.
class Ability : public Component {
    DESCRIBED(Ability);

public:
    int ID = 0;
    Name abilityName;             ///< What exceptions call it. An ability without a name is nobody's exception.
    bool pause = false;           ///< Each ability heeds this itself, by not asking to run.
    std::vector<Name> exception;  ///< The abilities that may run beside this one when it is chosen.

    void Pause(bool value) { pause = value; }
    virtual bool ContainsException(Name typeName) const;

    virtual void Initialize(Player& /*player*/) {}
    /// Drops whatever it was in the middle of.
    virtual void Reset(AbilityManager& /*player*/) {}

    /// Every frame, after gravity and walking, and before any ability is chosen.
    virtual void EarlyExecute(AbilityManager& /*player*/, Vector2& /*velocity*/) {}
    /// Every frame: whether it asks to run.
    virtual bool IsAbilityRequired(AbilityManager& /*player*/, Vector2& /*velocity*/) { return false; }
    /// It asked to run, but was outranked. False refuses to stop, and the other has to yield.
    virtual bool TurnOffAbility(AbilityManager& /*player*/) { return true; }
    virtual void ExecuteAbility(AbilityManager& /*player*/, Vector2& /*velocity*/, bool /*isRunningAsException*/) {}
    /// Every frame, after the chosen abilities have run.
    virtual void LateExecute(AbilityManager& /*player*/, Vector2& /*velocity*/) {}
    /// Every frame, with the displacement that the move applied.
    virtual void PostCollisionExecute(AbilityManager& /*player*/, Vector2 /*velocity*/) {}
    /// Every frame, after the AI has moved; even while the player is disabled.
    virtual void PostAIExecute(AbilityManager& /*player*/) {}

protected:
    /// The player's effect record, with this ability's transform as the target:
    ///
    ///     onJump.Raise(Effect(player, jumpWE, player.world.box.down));
    ImpactPacket& Effect(const AbilityManager& player, Name worldEffect, Vector2 direction) const;

public:
    /// The same, placed where this ability's transform is rather than where the body is.
    ImpactPacket& EffectHere(const AbilityManager& player, Name worldEffect, Vector2 direction) const;
};

/// An ability that gives way to any other by dropping what it was doing.
class ResettingAbility : public Ability {
public:
    bool TurnOffAbility(AbilityManager& player) final {
        Reset(player);
        return true;
    }
};

/// A marker for level tools.
class AbilityClean final : public Component {
    DESCRIBED(AbilityClean);
};

}  // namespace Corvane::TaldorEngine::ThePlayer
