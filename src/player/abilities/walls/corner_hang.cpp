/*
 * Holds the player still at the bottom edge of a wall, pressed lightly against it. Hang refuses
 * while rising, away from an edge, or when the player lets go.
 */
#include "player/abilities/walls/corner_hang.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(CornerHang, Record, FIELDS(cornerHang, exitType, climbUp, climbDown, cornerHangOffset));

bool CornerHang::Hang(AbilityManager& player, int wallDirection, Vector2& velocity) const {
    if (!cornerHang || velocity.y > 0 || !IsAtCorner(player.world, wallDirection) || Escape(player.inputs))
        return false;
    if (player.jumpButtonActive) {
        // The frame is still taken, but without the hang signal, and the vertical speed is left as
        // it was.
        velocity.x = 0;
    } else {
        SignalOnWall(player.signals, wallDirection, "wallHang"_name);
        velocity = {wallDirection * 0.1f, 0};
    }
    return true;
}

bool CornerHang::IsAtCorner(const WorldCollision& world, int wallDirection) const {
    const Vector2 head = world.box.TopExactCorner(wallDirection);
    const Vector2 toWall = world.box.right * wallDirection;
    // With an offset of 0.5, a hit at head height and a miss 0.5 lower mean that the wall ends
    // between the two.
    return world.missedAHorizontal && CastAtLevel(head, toWall, 0.5f) &&
           !CastAtLevel(head + Vector2::down * cornerHangOffset, toWall, 0.5f);
}

bool CornerHang::Escape(const UserInputs& inputs) const {
    if (exitType == ClimbType::Button) return inputs.Holding(climbUp) || inputs.Holding(climbDown);
    return exitType == ClimbType::PlayerDirection && (inputs.Holding("Left"_name) || inputs.Holding("Right"_name));
}

}  // namespace Corvane::TaldorEngine::ThePlayer
