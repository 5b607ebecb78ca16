/*
 * Moves the player down a wall and carries it through the jump off it. `Slide` first asks
 * `CanSlide`, then `Jump`, and slides if neither ends the frame. A take-off stores the wall's
 * side, the sideways speed and a height, and sets `isJumping`; from then on `CompleteJump` has to
 * be called each frame, and steers with those values until the player lands or may hold a wall
 * again. The count of jumps lasts from one hold to the next, until `Reset`.
 */
#include "player/abilities/walls/wall_slide.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float stickTime = 0.2f;
/// Walking speeds a second.
constexpr float curveBackRate = 5;

}  // namespace

DESCRIBE(WallSlide, Record,
         FIELDS(slideType, slideForce, onSlideRate, slideTimer, slideFriction, climbUpSpeed, canClimbUp, blockJumpClimb,
                enableSlideTimer, jumpLimit, jumpingLimit, variableJump, jumpUp, jumpAway, onSlideWE, enterWE, exitWE,
                onEnter, onExit, onSlide),
         WATCHED(isSliding, isSliding), WATCHED(isJumping, isJumping));

void WallSlide::Reset(const AbilityManager& player) {
    if (isSliding) onExit.Raise(player.Effect(exitWE, player.world.box.down));
    isSliding = false;
    ExitJump();
    jumpCounter = 0;
    slideCounter = extraCounter = velocityXRef = 0;
    monitorJumpHeight = jumpTimerEnabled = false;
    onSlideRateCounter = firstSlideAtOnce;
}

void WallSlide::Slide(AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (!CanSlide(player.world, wallDirection, velocity.y)) return;
    if (!Jump(player, wallDirection, velocity)) return SlideDownWall(player, wallDirection, velocity);
    // Ends the wait for a direction, so that the next press of jump starts afresh.
    jumpTimerEnabled = false;
    extraCounter = 0;
}

void WallSlide::CompleteJump(AbilityManager& player, Vector2& velocity) {
    CutWallJump(player, velocity, monitorJumpHeight);
    // With `blockJumpClimb`, a player who left at a height of 5 cannot hold a wall before it is
    // below 4.5, which stops it from gaining height by repeated jumps.
    const bool mayHoldAgain = !blockJumpClimb || player.world.position().y < jumpPoint;
    if (player.ground() || (mayHoldAgain && player.world.onWall())) return ExitJump();
    // This lasts for the rest of the jump: steering back at the wall later does not bring the
    // curve back.
    if (!SteersToward(player, wallDirectionRef)) jumpType = SlideJumpType::JumpAway;
    if (jumpType == SlideJumpType::JumpUp) CurveBack(player, velocity);
}

bool WallSlide::CanSlide(const WorldCollision& world, int wallDirection, float velY) {
    if (!world.onWall() || isJumping || (jumpingLimit && jumpCounter > jumpLimit)) return false;
    if (!canClimbUp && velY >= 0) return false;
    const BoxInfo& box = world.box;
    // When some side rays miss, the wall has to be level with the middle of the body, or the
    // player would slide on a mere edge.
    if (world.missedAHorizontal && !CastAtLevel(box.center(), box.right * wallDirection, box.sizeX)) return false;
    // Tested last because the test itself runs the timer: frames refused above do not use up
    // sliding time.
    return !enableSlideTimer || !Clock::TimerExpired(slideCounter, slideTimer);
}

void WallSlide::SlideDownWall(AbilityManager& player, int wallDirection, Vector2& velocity) {
    const bool isAutomatic = slideType == SlideType::Automatic;
    // By `Acceleration`, a friction of 0.5 turns a fall of 8 into 4, while one above 1 speeds it
    // up.
    velocity.y = slideForce == SlideForceType::Velocity ? -slideFriction : velocity.y * slideFriction;
    if (isAutomatic || StickTime(player, wallDirection)) velocity.x = wallDirection * wallPressure;
    if (canClimbUp && isAutomatic && SteersToward(player, wallDirection)) {
        velocity.y = climbUpSpeed;
        player.signals.Set("wallClimb"_name);
    }

    const BoxInfo& box = player.world.box;
    if (!isSliding) onEnter.Raise(player.Effect(enterWE, box.down));
    isSliding = true;
    SignalOnWall(player.signals, wallDirection, "wallSlide"_name);
    if (Clock::Every(onSlideRateCounter, onSlideRate))
        onSlide.Raise(player.Effect(onSlideWE, box.right * wallDirection));
}

bool WallSlide::StickTime(const AbilityManager& player, int wallDirection) {
    const auto holds = [](bool isCounting, float& counter) {
        if (!isCounting) counter = 0;
        return isCounting && !Clock::Timer(counter, stickTime);
    };
    // Letting go of the direction and steering away are timed separately. Steering at the wall
    // zeroes both counters.
    return holds(player.inputX == 0, stickCounter) || holds(SteersAway(player, wallDirection), jumpStickCounter);
}

bool WallSlide::Jump(AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (!jumpTimerEnabled) {
        if (!player.jumpButtonPressed || (jumpingLimit && jumpCounter++ >= jumpLimit)) return false;
        // A press with a direction takes off at once. One without it is counted, and the slide
        // goes on while the wait runs.
        jumpTimerEnabled = player.inputX == 0;
        if (jumpTimerEnabled) return false;
    } else if (!SteersAway(player, wallDirection)) {
        // Steering away during the wait jumps. If the time runs out first, the player drops from
        // the wall with no speed of its own, and `isJumping` stays false.
        if (!Clock::Timer(extraCounter, stickTime)) return false;
        velocity = Vector2::zero;
        player.world.mp.Launch(velocity);
        return true;
    }
    TakeOff(player, wallDirection, velocity);
    return true;
}

void WallSlide::TakeOff(AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (SteersToward(player, wallDirection)) {
        jumpType = SlideJumpType::JumpUp;
        // Even the jump that returns starts away from the wall: off a wall on the right, an x of
        // 10 becomes -10.
        velocity = {jumpUp.x * -wallDirection, jumpUp.y};
        player.world.mp.Follow();
    } else {
        jumpType = SlideJumpType::JumpAway;
        velocity = {std::abs(jumpAway.x) * -wallDirection, jumpAway.y};
        player.world.mp.Launch(velocity);
    }
    player.CheckForAirJumps();
    isJumping = true;
    monitorJumpHeight = variableJump;
    wallDirectionRef = wallDirection;
    velocityXRef = velocity.x;
    jumpPoint = player.world.position().y - 0.5f;
}

void WallSlide::CurveBack(AbilityManager& player, Vector2& velocity) {
    velocity.x = velocityXRef;
    const float pull = Time::Delta() * player.speed * wallDirectionRef * curveBackRate;
    // The pull is five times the walking speed per second. At a speed of 10 with the wall on the
    // right, a start at -10 is back to 0 after 0.2 seconds and at 10 after 0.4. The clamp also
    // trims a faster take-off, from the second frame on.
    velocityXRef = Maths::Clamp(velocityXRef + pull, -player.speed, player.speed);
    player.signals.Set("wallSlideJump"_name);
    FaceWall(player.signals, wallDirectionRef);
}

// Leaves `jumpCounter` alone, so catching a wall again does not give back any jumps.
void WallSlide::ExitJump() {
    jumpStickCounter = stickCounter = 0;
    isJumping = false;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
