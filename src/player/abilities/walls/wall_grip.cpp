/*
 * Holds the input, ray and animation helpers that the wall parts share, none of which keeps state
 * of its own between calls.
 */
#include "player/abilities/walls/wall_grip.h"

#include "core/level/world_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

void FaceWall(AnimationSignals& signals, int wallDirection) {
    // Both signals are written each time, so the one for the other side is cleared when the wall
    // changes.
    signals.Set("wallLeft"_name, wallDirection < 0);
    signals.Set("wallRight"_name, wallDirection > 0);
    signals.ForceDirection(wallDirection);
}

void SignalOnWall(AnimationSignals& signals, int wallDirection, Name activity) {
    signals.Set("wall"_name);
    signals.Set(activity);
    FaceWall(signals, wallDirection);
}

Hit CastAtLevel(Vector2 origin, Vector2 direction, float length) {
    return Physics::CastRay(origin, direction, length, WorldManager::collisionMask);
}

ClimbInput ReadClimbInput(const AbilityManager& player, ClimbType type, Name upButton, Name downButton,
                          int wallDirection) {
    if (type == ClimbType::None) return {};
    if (type == ClimbType::Button) return {player.inputs.Holding(upButton), player.inputs.Holding(downButton)};
    // Buttons and the input axis both count, so left and right can be on together; `Speed` then
    // subtracts one from the other.
    const bool left = player.inputs.Holding("Left"_name) || player.inputX < 0;
    const bool right = player.inputs.Holding("Right"_name) || player.inputX > 0;
    return wallDirection < 0 ? ClimbInput{left, right} : ClimbInput{right, left};
}

void CutWallJump(const AbilityManager& player, Vector2& velocity, bool& isArmed) {
    // Nothing is used up while the player holds jump or is not rising. Letting go at an upward
    // speed of 10 leaves 4 and disarms the cut, or it would shrink the rise again every frame.
    if (!isArmed || player.jumpButtonHold || velocity.y <= 0) return;
    velocity.y *= 0.4f;
    isArmed = false;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
