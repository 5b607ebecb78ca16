/*
 * Decides, frame by frame, between a weapon's guard, its combo and its cool down. `MeleeIsActive`
 * comes first: it answers requested attacks, turns the weapon to the character's side and says
 * whether the weapon wants the frame. `Execute` then holds the guard or steps the combo, and
 * `ResetAll` starts the cool down when the combo ends.
 */
#include "combat/melee/melee.h"

#include "core/characters/character.h"
#include "core/input/user_inputs.h"
#include "core/utility/clock.h"
#include "core/utility/util.h"
#include "player/abilities/weapons/melee.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Melee, Component, FIELDS(meleeName, collider2DRef, melee, block, coolDown, onCoolDown, pause, attackNow),
         METHODS(Attack, Pause, AttackFromSleep, Lock, Unlock, UnlockAll, CompleteAttack, BeginVelX, BeginVelY,
                 ResetAll, SkipCoolDown, ActivateFromSleep, FlipCollider),
         WATCHED(inMelee, inMelee));

void Melee::WhenCreated() {
    melee.Initialize(collider2DRef);
    block.Initialize(*this, collider2DRef);
}

void Melee::SetReference(ThePlayer::Melee& ability) { meleeRef = ability; }

void Melee::Attack() {
    if (!meleeRef) return;
    meleeRef->ChangeMeleeAttack(meleeName, !Owner().IsActive());
    attackNow = true;
}

void Melee::Pause(bool value) {
    pause = value;
    ResetAll();
}

void Melee::UnlockAll() {
    for (MeleeCombo& attack : melee.combo) attack.isLocked = false;
}

void Melee::SetLocked(int index, bool locked) {
    if (index >= 0 && index < std::ssize(melee.combo)) melee.combo[index].isLocked = locked;
}

bool Melee::MeleeIsActive(const Character& character, const UserInputs& inputs) {
    // The exchange makes one request press the buttons once.
    if (std::exchange(attackNow, false)) PressButtons();
    if (pause) return false;
    FlipCollider(static_cast<float>(character.signals.characterDirection));
    if (!Owner().IsActive()) return false;

    const bool blocking = block.IsBlocking();
    // With neither guard nor combo in use the collider goes off, which also ends its use after the
    // guard is let go.
    if (!blocking && !melee.inMelee && collider2DRef) collider2DRef->SetEnabled(false);
    // Runs before the test below, so that an attack may start in the very frame in which the guard
    // button is let go.
    block.WatchForRelease();
    if (!CoolDownIsOver()) return false;
    // A combo under way needs no press to keep its frames; only a new one asks for the buttons.
    // Until the cool down is over, the guard is refused as well.
    return blocking || inMelee || (!block.needToRelease && !inputs.block && melee.Attack());
}

void Melee::PressButtons() const {
    if (melee.input) melee.input->ButtonPressed();
    if (melee.input2) melee.input2->ButtonPressed();
}

bool Melee::CoolDownIsOver() {
    const bool over = Clock::TimerExpired(coolDownCounter, coolDown);
    // The test avoids a division by zero. Half a second into a cool down of 2 raises 0.25.
    if (coolDown > 0) onCoolDown.Raise(coolDownCounter / coolDown);
    return over;
}

void Melee::Execute(const Wielder& wielder) {
    if (block.IsBlocking()) {
        if (melee.inMelee && block.cancelCombo) {
            melee.Reset();
            inMelee = false;
        }
        // Without `cancelCombo`, a running combo goes on although the guard is held, and the guard
        // waits for its end.
        if (!melee.inMelee) return block.Block(wielder);
    }
    inMelee = true;
    // With no cool down, `repeats` is true and the combo wraps around instead of ending when its
    // attacks run out.
    if (coolDownCounter >= coolDown && melee.ExecuteMelee(wielder, coolDown <= 0)) ResetAll();
}

void Melee::ResetAll() {
    attackNow = inMelee = false;
    coolDownCounter = 0;
    melee.Reset();
    block.Reset();
}

void Melee::FlipCollider(float playerDirection) const {
    Transform& weapon = GetTransform();
    const Vector3 angles = weapon.LocalEuler();
    weapon.SetLocalPosition(Util::FlipXSign(weapon.LocalPosition(), Maths::Sign(playerDirection)));
    // Half a turn about the y axis mirrors the weapon for a character that faces left.
    weapon.SetLocalEuler({angles.x, playerDirection < 0 ? 180.f : 0.f, angles.z});
}

}  // namespace Corvane::TaldorEngine
