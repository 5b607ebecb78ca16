/*
 * Starts a dive when the slam button is held in mid-air, speeds the fall up until the player
 * touches ground, then hurts what lies within `impactRadius`. `isSlamming` keeps the ability
 * required from the first frame until `Reset`, and `holding` splits that time into the dive and
 * the optional recovery.
 */
#include "player/abilities/damage/slam_on_enemy.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(SlamOnEnemy, Ability,
         FIELDS(layer, damage, damageForce, slamButton, slamVelocity, impactRadius, onSlam, onSlamBegin, slamWE,
                slamBeginWE, blockVelX, ground, groundTime),
         WATCHED(isSlamming, isSlamming));

void SlamOnEnemy::Reset(AbilityManager&) {
    invulnerability.End();
    begin = holding = isSlamming = false;
    groundCounter = 0;
}

bool SlamOnEnemy::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (isSlamming) return true;
    // A rising player cannot start a slam, but one that holds the button starts it as soon as the
    // rise ends.
    if (pause || player.ground() || velocity.y > 0 || !player.inputs.Holding(slamButton)) return false;
    begin = isSlamming = true;
    return true;
}

void SlamOnEnemy::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    player.signals.Set("slamOnEnemy"_name);
    if (blockVelX) velocity.x = 0;
    // Taking the flag clears it, so the event is raised once for each slam.
    if (std::exchange(begin, false)) onSlamBegin.Raise(Attack(player, slamBeginWE));
    // Returning here keeps the recovery from pushing down again or landing, and hurting, a second
    // time.
    if (holding) return Recover(player);

    velocity.y -= slamVelocity;
    invulnerability.Begin();
    if (player.world.onGround) Land(player);
}

void SlamOnEnemy::Land(AbilityManager& player) {
    const Vector2 origin = player.world.position();
    const int hits = Compute::OverlapCircle(origin, impactRadius, layer);
    if (Health::HitContactResults(GetTransform(), Compute::contactResults, hits, -damage, damageForce, origin)) {
        onSlam.Raise(Attack(player, slamWE));
    }
    // The slam ends in the landing frame unless a recovery is wanted.
    if (!ground) return Reset(player);
    holding = true;
    groundCounter = 0;
}

void SlamOnEnemy::Recover(AbilityManager& player) {
    player.signals.Set("slamRecover"_name);
    if (Clock::TimerExpired(groundCounter, groundTime)) Reset(player);
}

ImpactPacket& SlamOnEnemy::Attack(const AbilityManager& player, Name worldEffect) const {
    ImpactPacket& packet = Effect(player, worldEffect, player.world.box.up);
    packet.attacker = GetTransform();
    return packet;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
