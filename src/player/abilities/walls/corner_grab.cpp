/*
 * Finds the level top of a wall next to the player, draws the head up to it, and hands over to a
 * hop or a pull-up. Grab runs the steps in order: a pull-up under way comes first, then the tests
 * that refuse a grab, then the move to the corner. Only when the head is close does
 * TriggerCornerClimb look at how to get on top.
 */
#include "player/abilities/walls/corner_grab.h"

#include "core/maths/compute.h"
#include "player/abilities/walls/wall.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float handReach = 0.1f;
/// The share of the gap to the corner that is closed each frame.
constexpr float pull = 0.35f;

/// Just over the head, and just inside the wall.
Vector2 Hand(const BoxInfo& box, int wallDirection, float velocityY) {
    const float rise = std::max(velocityY, 0.f) * Time::Delta();
    // The rise is this frame's upward travel, so a fast jump does not carry the head past the
    // corner unseen.
    return box.TopExactCorner(wallDirection) + box.ToWorldSpace({handReach * wallDirection, handReach + rise});
}

/// There is room to hang below the corner, to stand on it, and to get there.
bool IsFree(const WorldCollision& world, int wallDirection, float velocityY, Vector2 corner) {
    // The three casts look down beside the wall, up from the corner, and across over the head. The
    // 0.01 keeps the second from starting on the wall's own top.
    const BoxInfo& box = world.box;
    const Vector2 overhead(box.topCenter().x, Hand(box, wallDirection, velocityY).y);
    return !CastAtLevel({world.position().x, corner.y}, box.down, box.sizeY) &&
           !CastAtLevel(corner + Vector2::up * 0.01f, box.up, box.sizeY) &&
           !CastAtLevel(overhead, box.right * wallDirection, box.sizeX);
}

}  // namespace

DESCRIBE(CornerGrab, Record, FIELDS(grabType, grabOffset, cornerGrab, climbDown, exitType, grabAnimation),
         WATCHED(isGrabbing, isGrabbing));

void CornerGrab::Reset() {
    grabAnimation.Reset();
    grabJump.Reset();
}

bool CornerGrab::Grab(Wall& wall, AbilityManager& player, Vector2& velocity) {
    if (grabAnimation.IsPlaying(player, velocity)) return true;
    const int wallDirection = wall.Direction(player);
    // During a hop the corner must not be caught again, or the hold would overwrite the hop's
    // velocity.
    if (!cornerGrab || isJumping() || player.ground() || Escape(player, wallDirection)) return false;
    const std::optional<Vector2> corner = FindTopCorner(player.world.box, wallDirection, velocity.y);
    if (!corner || !IsFree(player.world, wallDirection, velocity.y, *corner)) return false;
    if (MovePlayerToCorner(player, wallDirection, corner->y, velocity))
        TriggerCornerClimb(wall, player, *corner, velocity);
    return true;
}

std::optional<Vector2> CornerGrab::FindTopCorner(const BoxInfo& box, int wallDirection, float velocityY) {
    // The extra length cancels the raised start, so the ray ends three quarters of the body's
    // height below the head. For a height of 2 and a rise of 0.2 it starts 0.3 above the head and
    // is 1.8 long.
    const float depth = std::max(velocityY, 0.f) * Time::Delta() + handReach + 0.75f * box.sizeY;
    const Hit top = CastAtLevel(Hand(box, wallDirection, velocityY), box.down, depth);
    return Compute::Valid(top) && Angle(top.normal, Vector2::up) < 1 ? std::optional(top.point) : std::nullopt;
}

bool CornerGrab::Escape(const AbilityManager& player, int wallDirection) const {
    if (exitType == ClimbType::None) return false;
    const Name away = wallDirection < 0 ? "Right"_name : "Left"_name;
    return player.inputs.Holding(exitType == ClimbType::Button ? climbDown : away);
}

bool CornerGrab::MovePlayerToCorner(AbilityManager& player, int wallDirection, float topCornerY,
                                    Vector2& velocity) const {
    SignalOnWall(player.signals, wallDirection, "wallHold"_name);
    const BoxInfo& box = player.world.box;
    const float gap = grabOffset + topCornerY - box.top();
    // With a gap of 1 and a frame of 0.02 seconds the speed is 17.5, which covers 0.35 and leaves
    // 0.65. A frame of no length would divide by zero, hence the test.
    velocity = {wallDirection * 0.1f, Time::Delta() > 0 ? gap / Time::Delta() * pull : 0};
    // For a body 2 high, close means within 0.3, measured before this frame's move.
    return std::abs(gap) <= box.sizeY * 0.15f;
}

void CornerGrab::TriggerCornerClimb(Wall& wall, AbilityManager& player, Vector2 topCorner, Vector2& velocity) {
    const int wallDirection = wall.Direction(player);
    const bool jumps = player.jumpButtonActive;
    if (grabType == GrabType::Jump && jumps) grabJump.StartJump(player, wallDirection, topCorner.y, velocity);
    // A player latched to a rotated wall is pulled up whatever the grab type, without a press of
    // jump.
    if (grabType == GrabType::PullUpAuto || (grabType == GrabType::PullUp && jumps) || wall.rotateToWall.latched) {
        wall.rotateToWall.Rectify(player);
        grabAnimation.StartAnimation(player.world, wallDirection, topCorner);
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
