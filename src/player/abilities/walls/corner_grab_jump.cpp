/*
 * Throws the player in an arc aimed one body width toward the wall, at the height of its top.
 * StartJump works out the velocity once, and AutoJumpToCorner then holds the sideways part.
 */
#include "player/abilities/walls/corner_grab_jump.h"

#include "core/maths/compute.h"
#include "player/abilities/walls/wall.h"

namespace Corvane::TaldorEngine::ThePlayer {

void CornerGrabJump::StartJump(AbilityManager& player, int wallDirection, float topCornerY, Vector2& velocity) {
    constexpr float clearance = 0.25f;
    WorldCollision& world = player.world;
    const Vector2 target(world.position().x + world.box.sizeX * wallDirection, topCornerY);
    velocity = jumpToVelocity =
        Compute::ArchObject(world.box.bottomCenter(), target, clearance, player.gravity.gravity());
    wallDirRef = wallDirection;
    inFlight = true;
    world.mp.Follow();
}

void CornerGrabJump::AutoJumpToCorner(const AbilityManager& player, Vector2& velocity) {
    // Worked out afresh on each call, so a call with no hop under way could start one on the old
    // course.
    inFlight = !player.ground() && !SteersAway(player, wallDirRef) &&
               !Wall::CheckForGround(player.world, {jumpToVelocity.x, velocity.y});
    if (inFlight) velocity.x = jumpToVelocity.x;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
