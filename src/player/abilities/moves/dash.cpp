#include "player/abilities/moves/dash.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "player/abilities/moves/posture.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Dash, Ability,
         FIELDS(type, taps, directionType, mustBeOnGround, nullifyGravity, canTakeDamage, crouch, exitOnJump,
                dashInPlace, airDashLimit, crouchHeight, time, coolDown, dashDistance, tapThreshold, up, down, left,
                right, extraDashButton, damage, damageLayer, canDealDamage, exitOnContact, exitLayer, onStartWE,
                onEndWE, onDashRate, worldEffect, onStart, onEnd, onDash),
         METHODS(DashInPlace), WATCHED(isDashing, isDashing));

void Dash::Reset(AbilityManager& player) {
    isDashing = useCoolDown = false;
    coolDownCounter = 0;
    ForgetTaps();
    dash.Reset();
    if (crouch) StandUp(player);
    if (!WorldManager::gameReset) return;
    airDashCount = 0;
    ForgetAirDash(player);
}

void Dash::EarlyExecute(AbilityManager& player, Vector2& velocity) {
    if (!isDashing) dash.RestartFall(player, velocity);
    if (airDashCount > 0 && player.world.onJumpingSurface()) {
        airDashCount = 0;
        checkAirDash = false;
    }
    if (pause || isDashing) return;
    if (IsCoolingDown() || !IsAllowed(player)) return ForgetTaps();
    if (IsAskedFor(player.inputs)) SetDash(player, velocity);
}

bool Dash::TurnOffAbility(AbilityManager& player) {
    if (player.crouching() && !HasHeadroom(player.world, OverlappedPlatform::Blocks)) return false;
    StandUp(player);
    Reset(player);
    return true;
}

void Dash::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (IsCancelledByJump(player)) {
        Reset(player);
        return ForgetAirDash(player);
    }
    if (startedOnGround && !player.ground()) {
        startedOnGround = false;
        player.CheckForAirJumps(0, false);
    }
    isDashing = dash.Execute(player, velocity);
    if (!isDashing) {
        onEnd.Raise(EffectHere(player, onEndWE, dash.Backward(player)));
        player.dashBoost = 1;
    } else if (velocity.x != 0) {
        player.UpdateVelocityGround();
    }
}

bool Dash::IsCoolingDown() {
    if (useCoolDown && Clock::Timer(coolDownCounter, coolDown)) useCoolDown = false;
    return useCoolDown;
}

bool Dash::IsAllowed(const AbilityManager& player) const {
    return (!mustBeOnGround || player.ground()) && (airDashLimit <= 0 || airDashCount < airDashLimit);
}

bool Dash::IsAskedFor(const UserInputs& inputs) {
    const Vector2Int pressed = PressedDirection(inputs);
    if (inputs.Pressed(extraDashButton)) return true;
    if (taps == DashTaps::SingleTap) return pressed != Vector2Int{};
    return taps == DashTaps::DoubleTap && DoubleTap(pressed);
}

Vector2Int Dash::PressedDirection(const UserInputs& inputs) const {
    return {inputs.Pressed(left) ? -1 : inputs.Pressed(right), inputs.Pressed(up) ? 1 : -inputs.Pressed(down)};
}

bool Dash::DoubleTap(Vector2Int pressed) {
    const bool isPress = pressed != Vector2Int{};
    const bool isSecond = isPress && pressedOld;
    if (isPress && !pressedOld) pressedOld = pressed;
    if (!pressedOld) return false;

    const bool isLate = Clock::Timer(doubleTapCounter, tapThreshold);
    const bool dashes = isSecond && !isLate && pressed == *pressedOld;
    if (isSecond || isLate) ForgetTaps();
    return dashes;
}

void Dash::ForgetTaps() {
    pressedOld.reset();
    doubleTapCounter = 0;
}

void Dash::SetDash(AbilityManager& player, Vector2 velocity) {
    const bool awaitsAirJump = checkAirDash && !player.dashAirJumpCheck;
    Reset(player);
    if (awaitsAirJump) return;
    isDashing = useCoolDown = true;
    checkAirDash = player.dashAirJumpCheck = false;
    startedOnGround = player.ground();
    if (airDashLimit > 0) CountAirDash(player);
    dash.Begin(player, velocity);
    onStart.Raise(EffectHere(player, onStartWE, dash.Backward(player)));
}

void Dash::CountAirDash(AbilityManager& player) {
    if (!player.world.onJumpingSurface()) {
        checkAirDash = true;
        ++airDashCount;
    }
    if (!player.ground() && airDashCount < std::max(airDashLimit, 2)) {
        player.CheckForAirJumps(player.airJumpCount, false);
    }
}

bool Dash::IsCancelledByJump(const AbilityManager& player) const {
    const bool leftGround = player.wasJumping && player.world.wasOnGround && !player.ground();
    return (checkAirDash && player.dashAirJumpCheck) || (exitOnJump && leftGround);
}

void Dash::ForgetAirDash(AbilityManager& player) {
    checkAirDash = player.dashAirJumpCheck = false;
    player.dashBoost = 1;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
