#pragma once

#include "player/abilities/walls/wall_grip.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Clings to slanted and curved walls tagged "RotatedWall", with the body turned along them. It moves the transform
/// itself, and leaves the ordinary move nothing to do.
class RotateToWall {
    DESCRIBED(RotateToWall);

public:
    bool enable = false;
    float speed = 3.5f;
    ClimbType climbType = ClimbType::Button;
    Name climbUp = "Up"_name;
    Name climbDown = "Down"_name;
    Name pressToClimb = "None"_name;  ///< A button that has to be pressed every `pressRate` seconds to keep climbing.
    float pressRate = 0.25f;
    bool canJump = false;
    float jumpAway = 15;  ///< The upward speed.

    Name climbWE;
    float climbRate = 0;  ///< Seconds between `onClimb` events; 0 for none.
    EventEffect onClimb;

    bool latched = false;
    int sign = 0;            ///< The direction of the wall that it is latched to.
    bool isJumping = false;  ///< It has jumped off, and is still turning upright.

    static bool RotatedSurface(const AbilityManager& player);
    bool Available(const AbilityManager& player) const { return enable && (latched || RotatedSurface(player)); }

    void Reset(const AbilityManager& player);
    /// Stands the player upright, if this part has turned it.
    void Rectify(const AbilityManager& player) const;
    /// True if it took the frame.
    bool Rotate(AbilityManager& player, Vector2& velocity);
    void CompleteJump(const AbilityManager& player, Vector2& velocity);

private:
    void Latch(AbilityManager& player);
    void Cling(const WorldCollision& world, const Hit& wall);
    float ClimbSpeed(const AbilityManager& player);
    /// What is left of the speed once floors and ceilings have had their say. A floor makes it let go.
    float GroundCheck(AbilityManager& player, float climbSpeed);
    void Report(AbilityManager& player, float climbSpeed);
    bool Jump(AbilityManager& player, Vector2& velocity);

    float latchCounter = 0;  ///< The share of the gap to the wall that is closed each frame.
    float climbRateCounter = 0;
    float pressRateCounter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
