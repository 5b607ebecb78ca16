/*
 * Decides whether the player is busy with a wall and hands the frame to one of the wall parts.
 * `IsAbilityRequired` admits or refuses the frame, `ExecuteAbility` tries the parts in a fixed
 * order, and `PostCollisionExecute` ties the player to a moving wall. Jumps take another path:
 * while one runs, `WallIsActive` is false and `EarlyExecute` steers it instead. Landing or being
 * turned off ends in `Reset`, which clears what the parts remember between frames.
 */
#include "player/abilities/walls/wall.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

// For unit vectors the dot product is the cosine of the angle between them, so 0.01 lets a wall
// lean by about 0.6 degrees.
bool WallIsSquare(const WorldCollision& world) { return std::abs(Dot(world.wallNormal, world.box.up)) < 0.01f; }

}  // namespace

DESCRIBE(Wall, Ability, FIELDS(type, climbFromGround, wallSlide, wallClimb, cornerGrab, cornerHang, rotateToWall));

int Wall::Direction(const AbilityManager& player) const {
    if (rotateToWall.latched) return rotateToWall.sign;
    return player.world.leftWall ? -1 : 1;
}

bool Wall::CheckForGround(const WorldCollision& world, Vector2 velocity) {
    if (velocity.y > 0) return false;
    const BoxInfo& box = world.box;
    const Vector2 travel = velocity * Time::Delta();
    for (int ray = 0; ray < box.rays.y; ++ray) {
        const Vector2 origin = box.VerticalRayOrigin(-1, ray, travel.x);
        // `travel.y` is zero or negative here, so subtracting it lengthens the ray: a fall of 0.2
        // this frame reaches 0.2 beyond the skin.
        if (Compute::Valid(Physics::CastRay(origin, box.down, box.skin.y - travel.y, world.collisionLayer)))
            return true;
    }
    return false;
}

void Wall::Reset(AbilityManager& player) {
    cornerGrab.Reset();
    wallSlide.Reset(player);
    wallClimb.Reset(player);
    rotateToWall.Reset(player);
}

void Wall::EarlyExecute(AbilityManager& player, Vector2& velocity) {
    if (cornerGrab.isJumping()) {
        cornerGrab.grabJump.AutoJumpToCorner(player, velocity);
    } else if (wallClimb.isJumping()) {
        wallClimb.CompleteJump(player, velocity);
    } else if (wallSlide.isJumping) {
        wallSlide.CompleteJump(player, velocity);
    }
    // Stands outside the chain above because the barrier outlasts the jump that set it, and has to
    // be lifted when no jump is running too.
    wallClimb.ClearBarrierY(player);
    if (rotateToWall.isJumping) rotateToWall.CompleteJump(player, velocity);
}

bool Wall::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause || (player.ground() && !cornerGrab.isGrabbing() && !MayStartFromGround(player))) {
        Reset(player);
        return false;
    }
    return WallIsActive(player) && (rotateToWall.Available(player) || WallIsSquare(player.world));
}

bool Wall::TurnOffAbility(AbilityManager& player) {
    // A corner grab refuses to be turned off, unless the player is being pushed back.
    if (cornerGrab.isGrabbing() && !player.pushBackActive) return false;
    Reset(player);
    return true;
}

void Wall::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (cornerGrab.Grab(*this, player, velocity) || cornerHang.Hang(player, Direction(player), velocity)) return;
    if (rotateToWall.Rotate(player, velocity)) return;
    if (type == WallType::Climb) wallClimb.Climb(player, Direction(player), velocity);
    if (type == WallType::Slide) wallSlide.Slide(player, Direction(player), velocity);
}

void Wall::PostCollisionExecute(AbilityManager& player, Vector2) {
    if (pause || !player.world.useMovingPlatform || !WallIsActive(player)) return;
    MovingPlatform::LatchToPlatform(player.world, player.world.wallTransform, LatchMPType::Holding);
}

bool Wall::MayStartFromGround(const AbilityManager& player) const {
    const WorldCollision& world = player.world;
    if (!climbFromGround || (!world.wasOnGround && !world.onWall())) return false;
    if (type == WallType::CornerGrab && player.jumpButtonHold) return false;
    // A wall that some side rays miss is refused from the ground, except a slanted one that
    // `rotateToWall` can take.
    return !world.missedAHorizontal || (rotateToWall.enable && RotateToWall::RotatedSurface(player));
}

bool Wall::WallIsActive(const AbilityManager& player) const {
    const bool hasWall = player.world.onWall() || cornerGrab.isGrabbing() || rotateToWall.Available(player);
    return hasWall && !IsWallJumping() && !HasTag(player.world.wallTransform, "NoClimb"_name);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
