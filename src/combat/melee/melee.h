#pragma once

#include "combat/melee/chained_combo.h"
#include "combat/melee/melee_block.h"
#include "core/events/events.h"

namespace Corvane::TaldorEngine {

class Character;
class UserInputs;
namespace ThePlayer {
class Melee;
}

/// A melee weapon, on a child of a player: one combo and one guard. The player's Melee ability steps it.
class Melee final : public Component {
    DESCRIBED(Melee);

public:
    Name meleeName = "Melee Name"_name;
    Ref<Collider> collider2DRef;
    ChainedCombo melee;
    MeleeBlock block;
    float coolDown = 0;     ///< Seconds after a combo. Without any, the combo starts over after its last attack.
    EventFloat onCoolDown;  ///< From 0 to 1, and then 1 in every frame.
    bool pause = false;
    bool attackNow = false;  ///< Presses its buttons at its next check, as `Attack` does.

    bool inMelee = false;

    /// Becomes the current weapon, and attacks as if its buttons had been pressed.
    void Attack();
    void Pause(bool value);
    void AttackFromSleep(bool value) { melee.attackFromSleep = value; }
    // An index outside the combo is ignored.
    void Lock(int index) { SetLocked(index, true); }
    void Unlock(int index) { SetLocked(index, false); }
    void UnlockAll();

    // For the animation's events.
    void CompleteAttack() { melee.AttackComplete(); }
    void BeginVelX(bool value) { melee.BeginVelX(value); }
    void BeginVelY(bool value) { melee.BeginVelY(value); }

    // For the ability.
    void SetReference(ThePlayer::Melee& ability);
    bool ActivateFromSleep() const { return melee.attackFromSleep && melee.ValidateInputs(); }
    /// Whether it wants this frame. Call it once a frame: it runs the cool down.
    bool MeleeIsActive(const Character& character, const UserInputs& inputs);
    void Execute(const Wielder& wielder);
    /// Starts the cool down.
    void ResetAll();
    void SkipCoolDown() { coolDownCounter = Maths::infinity; }
    void FlipCollider(float playerDirection) const;

private:
    void WhenCreated() override;
    void PressButtons() const;
    bool CoolDownIsOver();
    void SetLocked(int index, bool locked);

    float coolDownCounter = 0;
    Ref<ThePlayer::Melee> meleeRef;
};

}  // namespace Corvane::TaldorEngine
