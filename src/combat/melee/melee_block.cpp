/*
 * Holds a guard by giving the weapon's collider a health of its own. Hits on that health arrive in
 * `OnHit`, which only notes a recoil and its direction; `Block`, called for each frame of
 * guarding, switches the collider on, refills the health and plays the recoil out.
 */
#include "combat/melee/melee_block.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr float lowestGuard = 100;
constexpr float guardRefill = 100000;

}  // namespace

DESCRIBE(MeleeBlock, Record,
         FIELDS(canBlock, input, inputTwo, mustHold, blockSignal, cancelCombo, stopVelocityX, canDeflect, canRecoil,
                recoilTag, recoilVelocity, recoilDuration));

void MeleeBlock::Initialize(const Component& weapon, Ref<Platform::Collider> hitCollider) {
    collider2DRef = hitCollider;
    WorldManager::RegisterInput(input);
    WorldManager::RegisterInput(inputTwo);
    if (!canBlock || !hitCollider) return;
    health = hitCollider->Owner().Add<Health>();
    health->onValueChanged.Add(Ref<MeleeBlock>(weapon, *this), &MeleeBlock::OnHit);
    // The maximum is 100100, so a refill from just under `lowestGuard` fits: 99 becomes 100099.
    health->SetMaxValue(lowestGuard + guardRefill);
    health->SetValue(health->maxValue);
}

void MeleeBlock::Reset() {
    isRecoiling = false;
    recoilCounter = 0;
}

bool MeleeBlock::IsBlocking() const {
    return canBlock && input && input->Holding() &&
           (mustHold == BlockHoldType::None || (inputTwo && inputTwo->Holding()));
}

// This can only clear the flag; `Block` sets it in each frame of guarding.
void MeleeBlock::WatchForRelease() { needToRelease = needToRelease && input && input->Holding(); }

void MeleeBlock::Block(const Wielder& wielder) {
    if (collider2DRef) collider2DRef->SetEnabled(true);
    wielder.signals.Set("meleeCombo"_name);
    wielder.signals.Set(blockSignal);
    if (wielder.onGround && stopVelocityX && wielder.velocity.x != 0) {
        // The direction is taken from the speed, so it must be read before the speed is zeroed.
        wielder.signals.ForceDirection(wielder.velocity.x > 0 ? 1 : -1);
        wielder.velocity.x = 0;
    }
    if (health) {
        health->block = canDeflect;
        if (health->GetValue() < lowestGuard) health->Increment(guardRefill);
    }
    // Comes after the stop above, which would otherwise wipe out the push.
    if (canRecoil && isRecoiling) Recoil(wielder);
    needToRelease = true;
}

void MeleeBlock::OnHit(ImpactPacket& packet) {
    // An empty or "Untagged" `recoilTag` selects no attacker, so the guard is never pushed.
    if (!packet.attacker || recoilTag.IsEmpty() || recoilTag == "Untagged"_name) return;
    if (packet.attacker->Owner().Tag() != recoilTag) return;
    isRecoiling = true;
    // Another hit during a recoil starts its time over.
    recoilCounter = 0;
    // Points away from the attacker: a guard at x 2 hit from x 5 gets -1. `Recoil` then moves the
    // wielder left at `recoilVelocity` and keeps it facing right, towards the attacker.
    recoilDirection = collider2DRef->GetTransform().Position().x < packet.attacker->Position().x ? -1 : 1;
}

void MeleeBlock::Recoil(const Wielder& wielder) {
    wielder.velocity.x = recoilVelocity * recoilDirection;
    wielder.signals.ForceDirection(-recoilDirection);
    isRecoiling = !Clock::Timer(recoilCounter, recoilDuration);
}

}  // namespace Corvane::TaldorEngine
