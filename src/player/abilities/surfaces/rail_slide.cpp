/*
 * Drives the player along tagged ground at a boosted walking speed, then eases back to walking
 * pace. SlideOnLayer sets the direction, both when IsAbilityRequired asks and again in
 * ExecuteAbility. In the air the slide goes on at full boost; once the player stands on ground
 * that is no rail, exitTime is set and the counter runs until ExecuteAbility resets the slide.
 */
#include "player/abilities/surfaces/rail_slide.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float easeOutTime = 0.5f;

}  // namespace

DESCRIBE(RailSlide, Ability,
         FIELDS(speedBoost, crouchBoost, crouchSpeedBoost, forceDirection, enterWE, exitWE, slideWE, onSlideRate,
                onEnter, onExit, onSlide, slideRateCounter, directionX, counter, exitTime, crouching, isSliding));

void RailSlide::Reset(AbilityManager&) {
    isSliding = exitTime = false;
    counter = 0;
}

bool RailSlide::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    if (SlideOnLayer(player)) {
        if (!isSliding) onEnter.Raise(Effect(player, enterWE, player.backward()));
        // Reset clears isSliding as well, so it has to come before the line that sets it.
        Reset(player);
        isSliding = true;
    } else if (isSliding && player.world.onGround) {
        exitTime = true;
    }
    return isSliding;
}

void RailSlide::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    // Read again here: an ability run before this one in the frame may have turned the player round.
    if (SlideOnLayer(player)) {
        exitTime = false;
        counter = 0;
    }
    const float boost = Boost(player);
    if (exitTime) counter += Time::Delta();
    // With a walking speed of 5, a boost of 2 and the counter at 0.25, the lerp gives 1.5 and the
    // speed is 7.5.
    velocity.x = player.walk.speed * directionX * Maths::Lerp(boost, 1, counter / easeOutTime);
    if (counter >= easeOutTime) {
        onExit.Raise(Effect(player, exitWE, player.backward()));
        Reset(player);
    }
    if (velocity.x != 0) player.UpdateVelocityGround();
    if (player.world.onGround && velocity.x != 0 && Clock::Every(slideRateCounter, onSlideRate)) {
        onSlide.Raise(player.Effect(slideWE, player.backward()));
    }
    player.dashBoost = boost;
    player.lockVelX = true;
    player.signals.Set("onRail"_name);
}

bool RailSlide::SlideOnLayer(const AbilityManager& player) {
    const bool leadsRight = HasTag(player.world.verticalTransform, "RailRight"_name);
    if (!leadsRight && !HasTag(player.world.verticalTransform, "RailLeft"_name)) return false;
    if (forceDirection) {
        directionX = leadsRight ? 1 : -1;
    } else {
        directionX = Maths::Sign(player.inputX != 0 ? player.inputX : player.playerDirection);
    }
    return true;
}

float RailSlide::Boost(const AbilityManager& player) {
    if (!crouchSpeedBoost || !(crouching || player.crouching())) return speedBoost;
    // A crouch at take-off is kept while in the air. The first grounded frame without one still
    // gets the boost, then the flag is gone.
    crouching = player.crouching() || !player.world.onGround;
    return speedBoost + crouchBoost;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
