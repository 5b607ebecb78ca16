/*
 * Moves the player sideways at an evenly falling speed and tells the rest of the player when a
 * push is active. Begin works out the path, the next IsAbilityRequired notes the facing, and
 * Advance plays one frame at a time.
 */
#include "player/abilities/damage/forced_move.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(ForcedMove, Ability, FIELDS(distanceX, jumpForce), WATCHED(isRunning, isRunning));

void ForcedMove::Begin(Vector2 pushDirection, float seconds) {
    isRunning = justBegan = true;
    counter = 0;
    direction = pushDirection;
    duration = seconds;
    // Stopping evenly over a distance d in t seconds takes 2d/t². For 2 units in 0.5 s that is 16,
    // with a starting speed of 8. No time gives zero for both.
    deceleration = seconds > 0 ? 2 * distanceX / (seconds * seconds) : 0;
    speedX = seconds * deceleration * direction.x;
}

bool ForcedMove::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (std::exchange(justBegan, false)) facing = player.playerDirection;
    PublishFlags(player);
    return isRunning && !pause;
}

bool ForcedMove::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

void ForcedMove::Kick(AbilityManager& player, Vector2& velocity, float upwardSpeed) {
    velocity.y = upwardSpeed;
    if (upwardSpeed > 0) player.hasJumped = true;
}

bool ForcedMove::Advance(Vector2& velocity) {
    if (Clock::Timer(counter, duration)) return false;
    speedX -= direction.x * deceleration * Time::Delta();
    velocity.x = speedX;
    return true;
}

void ForcedMove::ResetPush(AbilityManager& player) {
    isRunning = justBegan = false;
    counter = 0;
    PublishFlags(player);
}

void ForcedMove::PublishFlags(AbilityManager& player) {
    // Looking through all the abilities keeps the flags up when one move ends while another still
    // runs.
    player.character.pushBackActive = player.pushBackActive = std::ranges::any_of(player.ability, [](Ability* ability) {
        const ForcedMove* move = As<ForcedMove>(ability);
        return move && move->isRunning;
    });
}

}  // namespace Corvane::TaldorEngine::ThePlayer
