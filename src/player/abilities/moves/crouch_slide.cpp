#include "player/abilities/moves/crouch_slide.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/abilities/moves/crouch.h"
#include "player/abilities/moves/posture.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(CrouchSlide, Ability,
         FIELDS(type, button, height, offset, minTime, maxTime, threshold, speedBoost, enterWE, exitWE, slideWE,
                onSlideRate, onEnter, onExit, onSlide),
         WATCHED(isSliding, isSliding));

void CrouchSlide::Reset(AbilityManager& player) {
    isSliding = releasedEarly = false;
    StandUp(player);
}

bool CrouchSlide::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    if (isSliding) return true;
    if (std::abs(velocity.x) < threshold || !player.ground() || Crouch::IsEdge2D(player.world)) return false;
    if (player.inputs.Pressed(button)) return button != "Jump"_name || player.crouching();
    return player.inputs.Holding(button) && !player.world.wasOnGround;
}

bool CrouchSlide::TurnOffAbility(AbilityManager& player) {
    if (isSliding && player.crouching()) {
        if (!HasHeadroom(player.world)) return false;
        StandUp(player);
    }
    isSliding = releasedEarly = false;
    return true;
}

void CrouchSlide::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (!HasHeight(player, height)) Begin(player);
    if (isSliding) Slide(player, velocity);
}

void CrouchSlide::Begin(AbilityManager& player) {
    lerpTime = 0;
    isSliding = true;
    releasedEarly = lowCeiling = false;
    direction = player.playerDirection;
    player.dashBoost = 1;
    player.world.box.ChangeColliderHeight(height, -offset);
    onEnter.Raise(Effect(player, enterWE, player.backward()));
}

void CrouchSlide::Slide(AbilityManager& player, Vector2& velocity) {
    const float walkingSpeed = velocity.x;
    const float speed = player.speed * direction;
    velocity.x = Compute::Lerp(speed, type == SlideType::SlowDown ? 0 : speed, maxTime, lerpTime) * speedBoost;
    player.dashBoost = speedBoost;
    player.signals.Set("crouchSlide"_name);

    if (!player.inputs.Holding(button) && lerpTime >= minTime) releasedEarly = true;
    if (lerpTime >= maxTime || releasedEarly || !player.ground()) Finish(player, velocity, walkingSpeed);
    if (velocity.x != 0) player.UpdateVelocityGround();
    if (isSliding && Clock::Every(slideRateCounter, onSlideRate)) {
        onSlide.Raise(player.Effect(slideWE, player.backward()));
    }
}

void CrouchSlide::Finish(AbilityManager& player, Vector2& velocity, float walkingSpeed) {
    player.StopRun();
    if (HasHeadroom(player.world)) {
        Reset(player);
        if (!lowCeiling) onExit.Raise(Effect(player, exitWE, player.backward()));
        return;
    }
    lowCeiling = true;
    velocity.x = walkingSpeed / 2;
    player.signals.Set("crouch"_name);
    player.signals.Set("crouchWalk"_name, velocity.x != 0);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
