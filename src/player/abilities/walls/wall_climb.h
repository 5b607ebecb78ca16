#pragma once

#include "player/abilities/walls/corner_grab_jump.h"
#include "player/abilities/walls/wall_grip.h"

namespace Corvane::TaldorEngine::ThePlayer {

enum class HoldType { Automatic, HoldButton };
/// When a climber slides: never, soon after it stops climbing, or whenever it does not climb up.
enum class WallSlideType { None, OnNoInput, OnNoInputUp };
enum class WallSlideSpeedType { Velocity, Accelerate };

/// Holds on to a wall, climbs it, and hops over its top.
class WallClimb {
    DESCRIBED(WallClimb);

public:
    ClimbType climbType = ClimbType::Button;
    HoldType holdType = HoldType::Automatic;
    Name hold = "None"_name;
    Name climbUp = "Up"_name;
    Name climbDown = "Down"_name;
    float climbUpSpeed = 2;
    float climbDownSpeed = 2;
    bool climbUpOnly = false;  ///< It holds on only while climbing up.

    float jumpUp = 0;  ///< The upward speed of each kind of jump.
    float jumpAway = 10;
    bool variableJump = false;
    bool jumpOnInputChange = false;  ///< Steering away from the wall jumps.
    bool jumpingLimit = false;
    int jumpLimit = 1;

    WallSlideType slideDown = WallSlideType::None;
    WallSlideSpeedType slideDownSpeed = WallSlideSpeedType::Velocity;
    float slideVelocity = 5;
    float slideAccelerate = 5;

    bool enableClimbTimer = false;
    float climbTimer = 1;  ///< Seconds of climbing, off the ground.
    float fallTimer = 1;   ///< Seconds of holding on after that; 0 for ever.

    float onClimbRate = 0.1f;  ///< Seconds between events; 0 for none.
    float slideRate = 0.1f;
    Name worldEffect;  ///< Of `onClimb`.
    Name enterWE;
    Name exitWE;
    Name slideWE;
    EventEffect onEnter;
    EventEffect onExit;
    EventEffect onClimb;
    EventEffect onSlide;
    EventFloat onClimbLimit;  ///< Each frame from 0.7 on, with the part of the time used.
    EventFloat onFallLimit;

    bool isJumping() const { return fallToCorner || upJump || autoCornerJump.isJumping(); }
    bool cantClimb() const { return enableClimbTimer && climbCounter >= climbTimer; }

    void Reset(const AbilityManager& player);
    void Climb(AbilityManager& player, int wallDirection, Vector2& velocity);
    void CompleteJump(AbilityManager& player, Vector2& velocity);
    /// After a jump straight up, the wall cannot be held until the player is back down, steers away or passes a gap.
    void ClearBarrierY(const AbilityManager& player);

private:
    /// True once the player has to let go.
    bool ClimbTimer(const AbilityManager& player);
    bool GetsGrip(const AbilityManager& player, int wallDirection, Vector2& velocity);
    void ClimbWall(AbilityManager& player, int wallDirection, Vector2& velocity);
    bool Slides(float climbSpeed) const;
    float SlideSpeed(const AbilityManager& player);

    // Each is true if it took the frame.
    bool JumpOnInputChange(AbilityManager& player, int wallDirection, Vector2& velocity);
    bool Jump(AbilityManager& player, int wallDirection, Vector2& velocity);
    bool HopOverCorner(AbilityManager& player, int wallDirection, Vector2& velocity);

    /// True when a press of jump is to be acted on: one without a direction waits a moment for it.
    bool StickTime(const AbilityManager& player);
    void TakeOff(AbilityManager& player, Vector2& velocity, float upwardSpeed);
    bool WallGap(const WorldCollision& world) const;
    void ResetStickTime();

    bool isHolding = false;
    float climbCounter = 0;
    float fallCounter = 0;
    float slideStamp = 0;  ///< The game time from which it may slide.
    float slideAccel = 0;
    float slideRateCounter = 0;
    float onClimbRateCounter = 0;

    bool stickActive = false;
    float stickTimeCounter = 0;
    float stickInputTimeCounter = 0;  ///< The game time at which it stopped steering at the wall.

    int jumpCounter = 0;
    int wallDirRef = 0;
    bool upJump = false;
    bool fallToCorner = false;  ///< It drops until the wall reaches up to its head.
    CornerGrabJump autoCornerJump;
    bool monitorJumpHeight = false;
    bool clearBarrierY = false;
    float barrierY = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
