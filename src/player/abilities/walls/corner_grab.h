#pragma once

#include "player/abilities/walls/corner_grab_animation.h"
#include "player/abilities/walls/corner_grab_jump.h"
#include "player/abilities/walls/wall_grip.h"

namespace Corvane::TaldorEngine::ThePlayer {

class Wall;

/// How the player gets on top: a hop or a pull-up when jump is pressed, or a pull-up at once.
enum class GrabType { Jump, PullUp, PullUpAuto };

/// Catches the top corner of a wall, and holds the player's head level with it.
class CornerGrab {
    DESCRIBED(CornerGrab);

public:
    bool cornerGrab = false;  ///< Switches it on.
    GrabType grabType = GrabType::Jump;
    float grabOffset = 0;  ///< How far above the corner the head is held.
    ClimbType exitType = ClimbType::PlayerDirection;
    Name climbDown = "Down"_name;
    CornerGrabAnimation grabAnimation;
    CornerGrabJump grabJump;

    bool isGrabbing() const { return grabAnimation.isGrabbing; }
    bool isJumping() const { return grabJump.isJumping(); }

    void Reset();
    /// True if it took the frame.
    bool Grab(Wall& wall, AbilityManager& player, Vector2& velocity);

    /// The level top of the wall beside the player's upper body, whether or not it can be climbed onto.
    static std::optional<Vector2> FindTopCorner(const BoxInfo& box, int wallDirection, float velocityY);

private:
    bool Escape(const AbilityManager& player, int wallDirection) const;
    /// True once it is close.
    bool MovePlayerToCorner(AbilityManager& player, int wallDirection, float topCornerY, Vector2& velocity) const;
    void TriggerCornerClimb(Wall& wall, AbilityManager& player, Vector2 topCorner, Vector2& velocity);
};

}  // namespace Corvane::TaldorEngine::ThePlayer
