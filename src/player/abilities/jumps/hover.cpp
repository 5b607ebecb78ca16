/*
 * Kicks the player upwards on a thrust press and weakens gravity between presses. `ExecuteAbility`
 * sets `hovering`, and `IsAbilityRequired` uses it up in the next frame to decide whether to go
 * on. `Reset` starts the thrust count again.
 */
#include "player/abilities/jumps/hover.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// The share of gravity that is cancelled while rising.
constexpr float risingLift = 0.4f;

}  // namespace

DESCRIBE(Hover, Ability,
         FIELDS(thrust, hoverThrust, maintainThrust, descendThrust, thrustLimit, thrustLimitEnable, descend,
                airFrictionX, exitType, exit, onThrust, onDescend, thrustCount, thrustWE, descendWE),
         METHODS(SetThrustLimit), WATCHED(hovering, hovering));

void Hover::Reset(AbilityManager&) {
    hovering = false;
    thrustCounter = 0;
    if (thrustLimitEnable) thrustCount.Raise(0);
}

bool Hover::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    const bool thrusts = player.inputs.Pressed(thrust);
    // A thrust pressed on the ground wins over the landing, or a hover could not start from there.
    const bool ends = exitType == ThrustExit::Button ? player.inputs.Pressed(exit) : player.ground() && !thrusts;
    if (hovering && ends) Reset(player);
    // Clearing the flag means the hover must run again to renew it. If it does not run, it lapses
    // unless thrust is pressed.
    return std::exchange(hovering, false) || thrusts;
}

void Hover::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    hovering = player.world.hitInteractable = true;
    player.signals.Set("hover"_name);
    velocity.x = Steer(player);

    const float gravity = player.gravityEffect();
    // The press is tested first, because `ThrustLimitCounter` spends a thrust when called.
    if (player.inputs.Pressed(thrust) && ThrustLimitCounter()) {
        velocity.y = player.maxJumpVel * hoverThrust;
        onThrust.Raise(Effect(player, thrustWE, player.world.box.down));
    }
    if (player.inputs.Pressed(descend)) {
        velocity.y += gravity * descendThrust;
        onDescend.Raise(Effect(player, descendWE, player.world.box.down));
    }
    // Gravity is negative, so subtracting it lifts. The cap at 0 stops a falling player from being
    // raised: -0.1 with gravity -0.3 and `maintainThrust` 1 would give 0.2.
    velocity.y =
        velocity.y >= 0 ? velocity.y - gravity * risingLift : std::min(velocity.y - gravity * maintainThrust, 0.f);
}

float Hover::Steer(const AbilityManager& player) const {
    const float target = player.inputX * player.speed;
    // A friction of 0.25 covers 75% of the way to the target speed in a frame. Values outside 0 to
    // 1, and both ends, jump straight to it.
    return airFrictionX > 0 && airFrictionX < 1 ? Compute::Lerp(player.velocityX, target, 1 - airFrictionX) : target;
}

bool Hover::ThrustLimitCounter() {
    if (!thrustLimitEnable) return true;
    const bool isAllowed = thrustCounter < thrustLimit;
    if (isAllowed) ++thrustCounter;
    // Raised for a refused press too, with the count unchanged.
    thrustCount.Raise(thrustCounter);
    return isAllowed;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
