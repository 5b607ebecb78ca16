/*
 * Walks the player on in a stored direction, which a button press starts and stops and a wall can
 * turn round. ExecuteAbility also writes that direction into the player's facing and input.
 */
#include "player/abilities/moves/infinite_walk.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(InfiniteWalk, Ability, FIELDS(button, autoWallClimb, changeOnInput), METHODS(InfiniteWalkActivate),
         WATCHED(infiniteWalking, infiniteWalking));

void InfiniteWalk::Reset(AbilityManager&) {
    direction = 1;
    infiniteWalking = false;
}

bool InfiniteWalk::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    if (!player.inputs.Pressed(button)) return infiniteWalking;
    if (!infiniteWalking) return true;
    Reset(player);
    return false;
}

void InfiniteWalk::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    // A walk begun by the button takes the player's facing in its first frame. One begun by
    // InfiniteWalkActivate has the flag set already, so it keeps the stored direction unless that
    // is 0.
    if (!std::exchange(infiniteWalking, true) || direction == 0) direction = player.playerDirection;
    if (changeOnInput && player.inputX != 0) direction = player.inputX > 0 ? 1 : -1;
    if (player.world.onWall()) MeetWall(player);

    velocity.x = player.speed * direction;
    if (player.ground()) player.UpdateVelocityGround();
    player.playerDirection = direction;
    player.inputX = direction;
}

void InfiniteWalk::MeetWall(const AbilityManager& player) {
    const int toWall = player.world.leftWall ? -1 : 1;
    if (autoWallClimb && !player.ground()) {
        direction = toWall;
    } else if (!player.world.onBridge) {
        direction = -toWall;
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
