/*
 * Remembers the height at which the player leaves the ground and compares it on a lower landing. A
 * drop of at least `height` costs health, and `active` then keeps the ability required until
 * `holdTime` has run out and `Reset` clears it.
 */
#include "player/abilities/damage/high_fall.h"

#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(HighFall, Ability, FIELDS(height, damage, holdTime), WATCHED(active, active));

void HighFall::Reset(AbilityManager&) {
    invulnerability.End();
    active = inAir = false;
    jumpPoint = counter = 0;
}

bool HighFall::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    if (active) return true;
    const WorldCollision& world = player.world;
    if (!player.ground() && world.wasOnGround) {
        inAir = true;
        jumpPoint = world.oldPosition.y;
    } else if (player.ground() && inAir && world.position().y < jumpPoint) {
        inAir = false;
        // With `height` 10, leaving at y = 12 and landing from y = 1 is a drop of 11 and hurts.
        if (std::abs(jumpPoint - world.oldPosition.y) >= height) LandHard();
    }
    return active;
}

void HighFall::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    velocity.x = 0;
    player.signals.Set("highFallDamage"_name);
    invulnerability.Begin();
    if (Clock::Timer(counter, holdTime)) Reset(player);
}

void HighFall::LandHard() {
    Health::IncrementHealth(GetTransform(), GetTransform(), -damage, Vector2::up);
    // Without a hold the damage is all that happens, and `active` stays false.
    if (holdTime == 0) return;
    // The hold takes the place of the health's own recovery.
    if (Health* health = Owner().Find<Health>()) health->Recover(true);
    invulnerability.Begin();
    counter = 0;
    active = true;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
