#pragma once

#include "combat/melee/melee_collider.h"
#include "combat/melee/melee_combo.h"
#include "core/input/input_button.h"
#include "platform/physics/prelude.h"

namespace Corvane::TaldorEngine {

/// Plays attacks one after another for as long as the presses come in time. An attack lasts until AttackComplete.
class ChainedCombo {
    DESCRIBED(ChainedCombo);

public:
    std::vector<MeleeCombo> combo;
    LayerMask layer;
    Ref<InputButtonSO> input;
    Ref<InputButtonSO> input2;  ///< If there is one, it takes both.
    ButtonTrigger trigger = ButtonTrigger::OnPress;
    ButtonTrigger trigger2 = ButtonTrigger::OnPress;
    float earlyTime = 0.25f;  ///< Seconds into an attack from which a press is kept for the next.
    float delayTime = 0.25f;  ///< Seconds after an attack in which a press still carries on.
    bool hitToContinue = false;
    bool oneHitPerCombo = false;  ///< Each attack hurts one target at most.
    MeleeCollider enableCollider = MeleeCollider::EnableOnStart;
    bool attackFromSleep = true;      ///< Its buttons work while another weapon is the current one,
    bool cancelOtherAttacks = false;  ///< and even while that attacks.

    bool inMelee = false;

    void Initialize(Ref<Collider> hitCollider);
    /// Always true, so that a step that ends the combo can return it.
    bool Reset();

    int inputs() const { return (input ? 1 : 0) + (input2 ? 1 : 0); }
    bool ValidateInputs() const;
    /// Its buttons ask for an attack, and are not meant for a menu.
    bool Attack() const;

    /// One frame. True if the combo has ended; with `repeats`, running out of attacks does not end it.
    bool ExecuteMelee(const Wielder& wielder, bool repeats);

    // For the animation's events.
    void AttackComplete() { goToNextMelee = true; }
    void BeginVelX(bool value);
    void BeginVelY(bool value);

private:
    int Count() const { return static_cast<int>(combo.size()); }
    /// Null before the first attack.
    MeleeCombo* Current() { return index >= 0 && index < Count() ? &combo[index] : nullptr; }

    void Begin(int direction);
    bool End();
    /// False if the combo cannot go on.
    bool GoToNextAttack(const Wielder& wielder, bool repeats);
    int NextUsable(int from, const Wielder& wielder) const;
    bool MayWaitForPress();
    void ResetNext();
    void RunMeleeAttack(MeleeCombo& attack, const Wielder& wielder);
    void Strike(MeleeCombo& attack, int direction);

    Ref<Collider> collider2DRef;
    int index = -1;
    bool goToNextMelee = false;
    bool blockOtherHits = false;
    float lateCounter = 0;
    float earlyCounter = 0;
    int originalDirection = 1;
    ColliderList list;
    std::vector<Ref<Transform>> targetList;  ///< Hurt by the current attack already.
};

}  // namespace Corvane::TaldorEngine
