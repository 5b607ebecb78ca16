#pragma once

#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {

// What the parts of the wall ability share. A wall's direction is -1 if it is on the player's left, else 1.

/// What steers a climb, or lets go: named buttons, left and right, or nothing.
enum class ClimbType { Button, PlayerDirection, None };

/// The speed at which the player presses against a wall, to keep the contact.
inline constexpr float wallPressure = 0.25f;

/// Sets "wallLeft" or "wallRight", and turns the sprite that way.
void FaceWall(AnimationSignals& signals, int wallDirection);
/// The same, with "wall" and a signal for what the player does there.
void SignalOnWall(AnimationSignals& signals, int wallDirection, Name activity);

inline bool SteersToward(const AbilityManager& player, int wallDirection) { return player.inputX * wallDirection > 0; }
inline bool SteersAway(const AbilityManager& player, int wallDirection) { return player.inputX * wallDirection < 0; }

/// A ray against the world and the platforms.
Hit CastAtLevel(Vector2 origin, Vector2 direction, float length);

/// Both may be asked for at once.
struct ClimbInput {
    bool up = false;
    bool down = false;

    float Speed(float upSpeed, float downSpeed) const { return (up ? upSpeed : 0) - (down ? downSpeed : 0); }
};
/// By `PlayerDirection`, towards the wall is up.
ClimbInput ReadClimbInput(const AbilityManager& player, ClimbType type, Name upButton, Name downButton,
                          int wallDirection);

/// While `isArmed`, letting go of jump cuts a rise short, once.
void CutWallJump(const AbilityManager& player, Vector2& velocity, bool& isArmed);

}  // namespace Corvane::TaldorEngine::ThePlayer
