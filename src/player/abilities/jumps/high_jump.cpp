/*
 * Turns contact with a level area into velocity. `IsAbilityRequired` drops an effect that has
 * ended, then looks for an area, and `FindArea` supplies the kind and force that `ExecuteAbility`
 * acts on. Trampolines last until the ground is touched and boosts until they fade, whereas wind
 * and slow-down need contact in each frame.
 */
#include "player/abilities/jumps/high_jump.h"

#include "combat/areas/high_jump.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Seconds until a slow-down area has its full effect.
constexpr float slowingTime = 0.75f;

}  // namespace

DESCRIBE(HighJump, Ability,
         FIELDS(windRate, slowRate, trampolineWE, windWE, slowDownWE, speedBoostWE, onTrampoline, onWind, onSpeedBoost,
                onSlowDown, pauseJump, pauseWind, pauseBoost, pauseSlow),
         METHODS(PauseJump, PauseWind, PauseBoost, PauseSlow));

void HighJump::Reset(AbilityManager&) {
    type.reset();
    oldBoost = nullptr;
    boostCounter = slowCounter = 0;
    initialized = escapeY = false;
    force = Vector2::zero;
}

bool HighJump::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    // Ending the old launch before the search lets a trampoline found in this same frame begin a
    // new one.
    if (type == Kind::Trampoline && player.world.onGround) Reset(player);
    if ((type == Kind::Wind || type == Kind::SlowDown) && !FindArea(player, velocity)) Reset(player);
    // Only the remembered area is dropped here. `type` stays, so the boost goes on outside it.
    if (type == Kind::SpeedBoost && !FindArea(player, velocity)) oldBoost = nullptr;

    if (FindArea(player, velocity)) {
        if (IsPaused(*type)) type.reset();
        // A newly found area starts afresh, so its launch and event happen again. `slowCounter` is
        // left alone, or the slow-down could not build up while the player stays inside.
        initialized = escapeY = false;
        boostCounter = 0;
        // `Boost` overwrites `force` in each frame, so the full strength is kept apart.
        forceOrigin = force;
    }
    return type.has_value();
}

void HighJump::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (type == Kind::Trampoline) Bounce(player, velocity);
    if (type == Kind::Wind) Blow(player, velocity);
    if (type == Kind::SpeedBoost) Boost(player, velocity);
    if (type == Kind::SlowDown) SlowDown(player, velocity);
}

bool HighJump::FindArea(AbilityManager& player, Vector2 velocity) {
    return Interactables::HighJump::Find(player.world, velocity.y, type, timer, force, oldBoost);
}

bool HighJump::IsPaused(Kind kind) const {
    switch (kind) {
        case Kind::Trampoline: return pauseJump;
        case Kind::Wind: return pauseWind;
        case Kind::SpeedBoost: return pauseBoost;
        default: return pauseSlow;
    }
}

void HighJump::Bounce(AbilityManager& player, Vector2& velocity) {
    // The upward launch happens once, while the sideways force below is applied in each frame.
    if (!std::exchange(initialized, true)) {
        velocity.y = force.y;
        player.CheckForAirJumps();
        onTrampoline.Raise(Recoil(player, trampolineWE));
    }
    if (force.x != 0) {
        // Steering against the launch wears it down: a force of 8 against a velocity of -5 loses
        // 0.1 in 0.02 s.
        if (!Compute::SameSign(velocity.x, force.x)) force.x += velocity.x * Time::Delta();
        velocity.x = force.x;
    }
    if (velocity.y > 0) player.signals.Set("highJump"_name);
}

void HighJump::Blow(AbilityManager& player, Vector2& velocity) {
    if (Clock::Timer(windTimer, windRate)) onWind.Raise(Recoil(player, windWE));
    if (!FindArea(player, velocity)) return;
    velocity += force;
    player.signals.Set("windJump"_name);
    player.signals.Set("windLeft"_name, force.x < 0);
    player.signals.Set("windRight"_name, force.x > 0);
    force.y = 0;
}

void HighJump::Boost(AbilityManager& player, Vector2& velocity) {
    if (!std::exchange(initialized, true)) onSpeedBoost.Raise(Recoil(player, speedBoostWE));
    const float duration = timer > 0 ? timer : 1;
    boostCounter += Time::Delta();
    // Fades in a straight line: after 0.5 s of a 2 s boost, a force of 12 has become 9.
    force = Lerp(forceOrigin, Vector2::zero, boostCounter / duration);
    if (player.jumpButtonActive) escapeY = true;

    // The boost also ends once the player is already at least as fast as the faded force. The
    // velocity below is still set in that last frame.
    if (boostCounter >= duration || velocity.Length() >= (escapeY ? std::abs(force.x) : force.Length())) {
        oldBoost = nullptr;
        type.reset();
    }
    // After a jump the boost drives x alone, so the jump keeps its own vertical speed.
    velocity = {force.x, escapeY ? velocity.y : force.y};
    player.signals.Set("speedBoost"_name);
}

void HighJump::SlowDown(const AbilityManager& player, Vector2& velocity) {
    if (Clock::Timer(slowTimer, slowRate)) onSlowDown.Raise(Recoil(player, slowDownWE));
    slowCounter += Time::Delta();
    // The factor moves from 1 towards `force`: halfway, at 0.375 s, a force of 0.4 multiplies the
    // velocity by 0.7.
    velocity *= Lerp(Vector2::one, force, slowCounter / slowingTime);
}

ImpactPacket& HighJump::Recoil(const AbilityManager& player, Name worldEffect) const {
    // The effect points against the force, so an upward launch gives a downward direction.
    return ImpactPacket::impact.Set(worldEffect, player.world.position(), -force.Normalized());
}

}  // namespace Corvane::TaldorEngine::ThePlayer
