#pragma once

#include "player/abilities/walls/wall_grip.h"

namespace Corvane::TaldorEngine::ThePlayer {

enum class SlideForceType { Velocity, Acceleration };

/// Slides down a wall, and jumps off it. A jump made while steering at the wall curves back to it, higher up.
class WallSlide {
    DESCRIBED(WallSlide);

public:
    /// Whether the player has to steer at the wall to stay on it.
    enum class SlideType { PressingInput, Automatic };

    SlideType slideType = SlideType::PressingInput;
    SlideForceType slideForce = SlideForceType::Velocity;
    float slideFriction = 2;  ///< The speed of the slide; by `Acceleration`, a factor on the fall each frame.
    bool enableSlideTimer = false;
    float slideTimer = 1;     ///< The most seconds of sliding.
    bool canClimbUp = false;  ///< It holds on while rising too. An automatic slide climbs when steered at the wall.
    float climbUpSpeed = 5;

    Vector2 jumpUp{10, 15};  ///< Away from the wall, and up.
    Vector2 jumpAway{10, 15};
    bool variableJump = false;
    bool blockJumpClimb = false;  ///< After a jump it holds no wall until it has dropped below where it left.
    bool jumpingLimit = false;
    int jumpLimit = 1;

    Name enterWE;
    Name exitWE;
    Name onSlideWE;
    float onSlideRate = 0;  ///< Seconds between `onSlide` events; 0 for none.
    EventEffect onEnter;
    EventEffect onExit;
    EventEffect onSlide;

    bool isJumping = false;

    void Reset(const AbilityManager& player);
    void Slide(AbilityManager& player, int wallDirection, Vector2& velocity);
    void CompleteJump(AbilityManager& player, Vector2& velocity);

private:
    enum class SlideJumpType { JumpUp, JumpAway };

    bool CanSlide(const WorldCollision& world, int wallDirection, float velY);
    void SlideDownWall(AbilityManager& player, int wallDirection, Vector2& velocity);
    /// Keeps the player on the wall for a moment after it stops steering at it.
    bool StickTime(const AbilityManager& player, int wallDirection);
    /// True if the player left the wall.
    bool Jump(AbilityManager& player, int wallDirection, Vector2& velocity);
    void TakeOff(AbilityManager& player, int wallDirection, Vector2& velocity);
    void CurveBack(AbilityManager& player, Vector2& velocity);
    void ExitJump();

    bool isSliding = false;
    /// After a reset the first slide frame raises `onSlide`; before any reset, the first period must pass.
    static constexpr float firstSlideAtOnce = 10000;
    float onSlideRateCounter = 0;
    float slideCounter = 0;
    float stickCounter = 0;      ///< While it does not steer.
    float jumpStickCounter = 0;  ///< While it steers away.

    bool jumpTimerEnabled = false;  ///< Jump was pressed, and waits for a direction.
    float extraCounter = 0;
    int jumpCounter = 0;
    SlideJumpType jumpType = SlideJumpType::JumpUp;
    bool monitorJumpHeight = false;
    int wallDirectionRef = 0;
    float velocityXRef = 0;
    float jumpPoint = 0;  ///< A little below the take-off.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
