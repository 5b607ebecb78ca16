#include "player/abilities/jumps/static_flying.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(StaticFlying, Ability, FIELDS(speed, smooth, enterButton, exitButton, enter, exit),
         WATCHED(isFlying, isFlying));

bool StaticFlying::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    if (!isFlying) return enter == FlyEnter::Always || player.inputs.Pressed(enterButton);
    if (exit == FlyExit::Never) return true;
    if ((exit == FlyExit::GroundHit && player.ground()) || player.inputs.Pressed(exitButton)) isFlying = false;
    return isFlying;
}

void StaticFlying::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    isFlying = true;
    player.signals.Set("staticFlying"_name);
    const float target = player.holdingDown ? -speed : player.inputs.Holding("Up"_name) ? speed : 0;
    velocity.y = velocityY = smooth > 0 && smooth < 1 ? Compute::Lerp(velocityY, target, smooth) : target;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
