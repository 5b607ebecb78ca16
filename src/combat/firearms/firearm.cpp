/*
 * Drives a held weapon from input to shot in EachLateFrame: it gathers the request to fire, turns
 * the weapon, updates the sight, and lets either the charged or the default shot have the frame.
 * Both shots come back through FireProjectile, which checks fire rate, ammunition and walls and
 * starts the recoil. The holder's side calls Recoil and LateExecute to have its velocity changed
 * by what the shots left behind.
 */
#include "combat/firearms/firearm.h"

#include "combat/firearms/pick_up.h"
#include "combat/projectiles/projectile_inventory.h"
#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Firearm, Tool,
         FIELDS(firePoint, defaultProjectile, chargedProjectile, projectileInventory, rotate, lineOfSight,
                turnOffNearWall, stopVelocity, stopType, stopTime, onActivated, fireNow),
         METHODS(Shoot, ChangeDefaultProjectile, ChangeChargeProjectile, ChangeAmmo));

void Firearm::WhenCreated() {
    Tool::WhenCreated();
    if (pickUp) Owner().FindOrAdd<PickUp>().tool = this;
}

void Firearm::WhenDisabled() {
    Tool::WhenDisabled();
    lineOfSight.ReleaseCursor();
}

void Firearm::ToolOnEnable() {
    onActivated.Raise();
    bool fire = false;
    // A request to fire made through this local flag is dropped, so enabling the tool aims it
    // without a shot.
    if (EquipToolToParent()) rotate.Execute(*this, *equipment, fire);
}

void Firearm::EachLateFrame() {
    // Taken before the return below, so a Shoot() call made while the weapon is paused or not held
    // is lost instead of firing later.
    const bool requested = std::exchange(fireNow, false);
    if (pause || !EquipToolToParent() || !firePoint || !input || Time::Scale() == 0) return lineOfSight.ReleaseCursor();
    Character& holder = *equipment;
    GetTransform().SetLocalPosition(localPosition);

    const bool overUI = MouseOverUI(*input);
    bool fire = requested || (!overUI && input->Active(buttonTrigger) && HasParent());
    // The order matters: the weapon turns first so that the sight and the shot use this frame's
    // direction, and the sight may still set `fire` before the shots read it.
    rotate.Execute(*this, holder, fire);
    lineOfSight.Sight(GetTransform(), *firePoint, fire);
    if (chargedProjectile.Charge(overUI, *input, holder.signals)) {
        chargedProjectile.Execute(*this, holder);
    } else {
        defaultProjectile.Execute(*this, fire, holder);
    }
}

bool Firearm::FireProjectile(ProjectileBase* projectile, TaldorEngine::Recoil& recoil, bool fire, float& counter) {
    // Evaluated even when `fire` is false, so the wait between shots also passes while the button
    // is up.
    const bool ready = projectile && Clock::TimerExpired(counter, projectile->fireRate);
    // CanUseWeapon comes last because it does more than test: without ammunition it ends a
    // discharge and raises onOutOfAmmo, which must not happen unless a shot was due and asked for.
    if (!fire || !ready || !CanUseWeapon(*projectile)) return false;

    const Character& holder = *equipment;
    const Vector2 inherited = holder.setVelocity + recoil.Offset();
    if (!projectile->FireProjectile(firePoint->PositionXY(), GetTransform().Rotation(), inherited)) return false;
    // Reached only when a shot has left. A refused one keeps its elapsed wait, so it can be tried
    // again in the next frame. Zeroing startStopCount starts the holder's stop afresh.
    counter = startStopCount = 0;
    canStop = true;
    recoil.Set(Aim(), holder);
    return true;
}

bool Firearm::CanUseWeapon(const ProjectileBase& projectile) {
    if (projectile.EnoughAmmo()) return !turnOffNearWall || !IsInWall();
    chargedProjectile.DischargeOver(true);
    defaultProjectile.OnOutOfAmmo();
    return false;
}

bool Firearm::IsInWall() const {
    const Hit hit =
        Physics::CastLine(GetTransform().PositionXY(), firePoint->PositionXY(), WorldManager::collisionMask);
    // An edge collider does not count as a wall, so the weapon can fire with its barrel through
    // one.
    return hit && !As<EdgeCollider>(hit.collider.Get());
}

void Firearm::ResetAll() {
    Tool::ResetAll();
    fireNow = canStop = false;
    startStopCount = 0;
    defaultProjectile.Reset();
    chargedProjectile.Reset(true);
    lineOfSight.Reset();
    rotate.Reset();
}

bool Firearm::ToolActive() {
    return (input && !MouseOverUI(*input) && input->Any(buttonTrigger) && equipment) || fireNow;
}

float Firearm::ToolValue() const {
    return defaultProjectile.projectile ? defaultProjectile.projectile->AmmoCount() : 0;
}

void Firearm::ChangeAmmo(float value) {
    if (defaultProjectile.projectile) defaultProjectile.projectile->ChangeAmmo(value);
}

bool Firearm::ChangeProjectile(Name name) {
    return projectileInventory && projectileInventory->SetProjectile(defaultProjectile.projectile, name);
}

void Firearm::Recoil(Vector2& velocity, AnimationSignals& signals) {
    chargedProjectile.recoil.Execute(velocity, signals);
    defaultProjectile.recoil.Execute(velocity, signals);
}

bool Firearm::IsRecoiling() const {
    return defaultProjectile.recoil.isRecoiling || chargedProjectile.recoil.isRecoiling;
}

void Firearm::TurnOff(ThePlayer::AbilityManager& player) {
    if (defaultProjectile.projectile) defaultProjectile.projectile->TurnOff(*this, player);
}

void Firearm::LateExecute(ThePlayer::AbilityManager& player, Vector2& velocity) {
    if (stopVelocity && player.ground()) StopHolder(player, velocity);
    if (defaultProjectile.projectile) defaultProjectile.projectile->LateExecute(*this, player, velocity);
}

void Firearm::StopHolder(ThePlayer::AbilityManager& player, Vector2& velocity) {
    if (stopType == StopType::OnShoot) {
        if (!canStop) return;
        // With the default stopTime the holder stands for 0.25 seconds after a shot, and each
        // further shot starts the count again.
        canStop = !Clock::Timer(startStopCount, stopTime);
    } else if (velocity.x != 0) {
        // Passed on before x is zeroed below, after which the direction of movement could no
        // longer be read from the velocity.
        player.signals.ForceDirection(velocity.x > 0 ? 1 : -1);
    }
    // Cancels rising but not falling: (3, 5) becomes (0, 0), and (3, -2) becomes (0, -2).
    velocity = {0, std::min(velocity.y, 0.f)};
}

// Both gates receive the cue, whichever kind of shot is waiting for the animation.
void Firearm::TellGates(void (WaitForAnimation::*cue)()) {
    // A holder that is being knocked back loses the shot.
    if (equipment && equipment->pushBackActive) cue = &WaitForAnimation::AnimationComplete;
    (defaultProjectile.waitForAnimation.*cue)();
    (chargedProjectile.waitForAnimation.*cue)();
}

}  // namespace Corvane::TaldorEngine
