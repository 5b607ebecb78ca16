/*
 * Steps a list of attacks, one `ExecuteMelee` call a frame. The current attack plays and strikes
 * until `goToNextMelee` is set, by the animation's `AttackComplete` or by an early press; the next
 * frame then looks for the next attack that is unlocked and fits the wielder. Between attacks the
 * combo may idle for a short while, waiting for a press. Each way of ending it passes through
 * `Reset`, whose true goes back to the caller.
 */
#include "combat/melee/chained_combo.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "platform/ui/events/event_system.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ChainedCombo, Record,
         FIELDS(combo, layer, input, input2, trigger, trigger2, earlyTime, delayTime, hitToContinue, oneHitPerCombo,
                enableCollider, attackFromSleep, cancelOtherAttacks),
         WATCHED(index, index));

void ChainedCombo::Initialize(Ref<Collider> hitCollider) {
    collider2DRef = hitCollider;
    WorldManager::RegisterInput(input);
    WorldManager::RegisterInput(input2);
}

bool ChainedCombo::Reset() {
    lateCounter = earlyCounter = 0;
    goToNextMelee = inMelee = false;
    index = -1;
    if (collider2DRef) collider2DRef->SetEnabled(false);
    return true;
}

bool ChainedCombo::ValidateInputs() const {
    return input && input->Active(trigger) && (!input2 || input2->Active(trigger2));
}

bool ChainedCombo::Attack() const {
    const SceneObject* selected = Platform::EventSystem::Selected();
    // A touch control is itself part of the UI, so a press on one counts although the pointer is
    // over the UI.
    const bool onTouchControl = selected && selected->Tag() == "UIControl"_name;
    return (onTouchControl || !Platform::EventSystem::IsPointerOverUi()) && ValidateInputs();
}

void ChainedCombo::BeginVelX(bool value) {
    if (MeleeCombo* attack = Current()) attack->progress.beginVelX = value;
}

void ChainedCombo::BeginVelY(bool value) {
    if (MeleeCombo* attack = Current()) attack->progress.beginVelY = value;
}

bool ChainedCombo::ExecuteMelee(const Wielder& wielder, bool repeats) {
    // `Begin` leaves `index` at -1 and `goToNextMelee` set, so there is no previous attack below
    // and the first one starts without another press.
    if (!inMelee) Begin(wielder.direction);
    const MeleeCombo* previous = Current();
    if (previous && previous->exitOnStateChange && previous->StateChanged(wielder)) return End();

    if (goToNextMelee) {
        if (previous && hitToContinue && !previous->progress.readHitBox) return End();
        const bool wanted = !previous || Attack() || previous->progress.earlyFlag;
        // False while the combo may still wait, and the question comes again next frame. Once
        // `delayTime` has run out, `End` resets and gives true.
        if (!wanted) return !MayWaitForPress() && End();
        if (!GoToNextAttack(wielder, repeats)) return End();
        // An attack that follows itself drops its signals for a frame, so that its animation starts over.
        if (Current() == previous) return false;
    }
    if (MeleeCombo* attack = Current()) RunMeleeAttack(*attack, wielder);
    return false;
}

void ChainedCombo::Begin(int direction) {
    Reset();
    inMelee = goToNextMelee = true;
    originalDirection = direction;
    if (collider2DRef && enableCollider == MeleeCollider::EnableOnStart) collider2DRef->SetEnabled(true);
    // `Reset` leaves the attacks' own progress alone, so what a combo that was broken off left
    // behind is cleared here.
    for (MeleeCombo& attack : combo) attack.Reset();
}

bool ChainedCombo::End() { return Reset(); }

// A lone attack has nothing to wait for, so its combo ends at once unless the press came early.
bool ChainedCombo::MayWaitForPress() { return Count() > 1 && !Clock::Timer(lateCounter, delayTime); }

bool ChainedCombo::GoToNextAttack(const Wielder& wielder, bool repeats) {
    int from = index + 1;
    if (MeleeCombo* finished = Current()) {
        // This has to be read before `finished->Reset()` clears it. With no air attack in the
        // list, `from` becomes `Count()`, which is past the end.
        if (finished->progress.goToFirstAirAttack) {
            from = static_cast<int>(std::ranges::find_if(combo, &MeleeCombo::isAirAttack) - combo.begin());
        }
        finished->Reset();
    }
    index = NextUsable(from, wielder);
    // After the last of three attacks `from` is 3, which is no attack, so a repeating combo
    // searches again from 0.
    if (!Current() && repeats) index = NextUsable(0, wielder);
    if (!Current() || Current()->Exit(wielder)) return false;
    ResetNext();
    return true;
}

// Gives `Count()` when nothing from there on can be used, and `Current` turns that into null.
int ChainedCombo::NextUsable(int from, const Wielder& wielder) const {
    while (from < Count() && (combo[from].isLocked || combo[from].Skip(wielder))) ++from;
    return from;
}

void ChainedCombo::ResetNext() {
    lateCounter = earlyCounter = 0;
    goToNextMelee = blockOtherHits = false;
    // Targets are remembered for one attack only, so the next attack can hurt them again.
    targetList.clear();
    Current()->ResetBeginVelocity();
}

void ChainedCombo::RunMeleeAttack(MeleeCombo& attack, const Wielder& wielder) {
    MeleeCombo::Progress& progress = attack.progress;
    attack.PlayAnimation(collider2DRef, wielder, originalDirection);
    // This press is only remembered, and counts when the attack completes. The one below also sets
    // `goToNextMelee`, which cuts the attack short in the next frame.
    if (Clock::TimerExpired(earlyCounter, earlyTime) && Attack()) progress.earlyFlag = true;
    if (attack.earlyNext && Clock::TimerExpired(progress.earlyCounter, attack.earlyTime) && Attack()) {
        progress.earlyFlag = goToNextMelee = true;
    }
    if (collider2DRef && !blockOtherHits) Strike(attack, wielder.direction);
}

void ChainedCombo::Strike(MeleeCombo& attack, int direction) {
    Collider& blade = *collider2DRef;
    Physics::OverlapCollider(blade, ContactFilter::WithTriggers(layer), list);
    bool landed = false;
    for (const Collider* touched : list) {
        // `blockOtherHits` can turn true inside this loop, so it is tested for each collider.
        if (!touched || blockOtherHits) continue;
        const Ref<Transform> target = touched->GetTransform();
        if (std::ranges::find(targetList, target) != targetList.end()) continue;
        // Set before the health is changed, so that touching something that takes no damage still
        // recoils. `PlayAnimation` has already run, so the push begins in the next frame.
        attack.progress.recoil = true;
        // A target that was not hurt stays off the list, and is tried again in the next frame if
        // it is still touched.
        if (!Health::IncrementHealth(blade.GetTransform(), target, -attack.damage, attack.Blow(direction))) continue;
        landed = attack.progress.readHitBox = true;
        targetList.push_back(target);
        blockOtherHits = oneHitPerCombo;
    }
    // Raised once for the frame, however many targets were hurt.
    if (landed) attack.OnHit(blade, direction);
}

}  // namespace Corvane::TaldorEngine
