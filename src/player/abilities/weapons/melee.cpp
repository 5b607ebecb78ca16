/*
 * Keeps the weapons in a list whose front is the current one, so that changing weapon means
 * reordering the list and activating its new front. Each frame the weapons' buttons may put
 * forward a candidate, which is drawn once the cool-down is over, and the current weapon then
 * decides whether the ability asks to run. Every change goes through Change, which restarts the
 * cool-down.
 */
#include "player/abilities/weapons/melee.h"

#include "combat/melee/melee.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Melee, Ability, FIELDS(coolDown), METHODS(TurnOffMeleeAttack, CompleteAttack),
         OVERLOAD(ChangeMeleeAttack, Name), OVERLOAD(ChangeMeleeAttack, int));

void Melee::Initialize(Player&) {
    const std::vector<Weapon*> weapons = Owner().FindAllBelow<Weapon>(Inactive::Include);
    melee.assign(weapons.begin(), weapons.end());
    for (Weapon* weapon : weapons) weapon->SetReference(*this);
    const auto out = std::ranges::find_if(weapons, [](const Weapon* weapon) { return weapon->Owner().IsActive(); });
    if (out != weapons.end()) ChangeMeleeAttack((*out)->meleeName);
}

void Melee::Reset(AbilityManager&) {
    coolDownCounter = 0;
    for (Weapon* weapon : melee) {
        if (weapon) weapon->ResetAll();
    }
}

bool Melee::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

bool Melee::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    const std::optional<int> candidate = FindCandidate();
    // The timer stands before the `&&` so that it is called in every frame that gets here, with or
    // without a candidate.
    if (Clock::TimerExpired(coolDownCounter, coolDown) && candidate) Draw(*candidate);
    return Current() && Current()->MeleeIsActive(player.character, player.inputs);
}

void Melee::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (!Current()) return;
    Current()->Execute({player.signals, player.playerDirection, player.ground(), player.crouching(),
                        player.world.position(), velocity});
}

std::optional<int> Melee::FindCandidate() const {
    const bool busy = std::ranges::any_of(melee, [](const Weapon* weapon) { return weapon && weapon->inMelee; });
    std::optional<int> best;
    for (int i = 0; i < std::ssize(melee); ++i) {
        const Weapon* weapon = melee[i];
        if (!weapon || weapon->pause || !weapon->ActivateFromSleep()) continue;
        if (busy && !weapon->melee.cancelOtherAttacks) continue;
        // An equal count goes to the later weapon. Counts of 1, 2 and 2 choose index 2, and the
        // current weapon, being first, loses a tie.
        if (!best || weapon->melee.inputs() >= melee[*best]->melee.inputs()) best = i;
    }
    return best;
}

void Melee::Draw(int index) {
    // Drawing the weapon already in hand would break off its attack and restart the cool-down.
    if (index == 0 && Current()->Owner().IsActive()) return;
    if (Current()) Current()->ResetAll();
    ChangeMeleeAttack(index);
    Current()->SkipCoolDown();
}

void Melee::ChangeMeleeAttack(Name meleeName, bool reset) {
    const auto named = [&](const Weapon* weapon) { return weapon && weapon->meleeName == meleeName; };
    // An unknown name gives the index one past the end, which Change answers by leaving every
    // weapon inactive.
    Change(static_cast<int>(std::ranges::find_if(melee, named) - melee.begin()), reset);
}

void Melee::Change(int index, bool reset) {
    coolDownCounter = 0;
    TurnOffMeleeAttack();
    if (index < 0 || index >= std::ssize(melee) || !melee[index]) return;
    // Brings the chosen weapon to the front and keeps the others in order: with index 2, A, B, C
    // becomes C, A, B. Indices found before this no longer hold.
    std::rotate(melee.begin(), melee.begin() + index, melee.begin() + index + 1);
    if (reset) Current()->ResetAll();
    Current()->Owner().SetActive(true);
}

void Melee::TurnOffMeleeAttack() {
    for (Weapon* weapon : melee) {
        if (weapon) weapon->Owner().SetActive(false);
    }
}

void Melee::CompleteAttack() {
    if (Current()) Current()->CompleteAttack();
}

bool Melee::MeleeAttackIsActive() const { return Current() && Current()->inMelee; }

}  // namespace Corvane::TaldorEngine::ThePlayer
