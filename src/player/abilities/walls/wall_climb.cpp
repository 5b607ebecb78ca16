/*
 * Runs a climber's frame as a row of checks, each of which may end it: time limit, grip, jumps,
 * the hop over the top, and last the climb or slide itself. `Climb` does this while the player is
 * at the wall. Once a jump or a drop to the corner sets its flag, `isJumping` keeps `Climb` out
 * and `CompleteJump` has to be called each frame until the flag clears. `wallDirRef` carries the
 * wall's side from one to the other, and `Reset` gives back the climbing time and the jumps.
 */
#include "player/abilities/walls/wall_climb.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float stickTime = 0.1f;
constexpr float slideDelay = 0.15f;
// A limit on `slideAccel`, not on the final speed: `SlideSpeed` takes off another 0.5, so the
// fastest slide is 30.5.
constexpr float fastestSlide = 30;
/// The part of the climbing time from which it warns.
constexpr float tiring = 0.7f;

// The ray is as long as this frame's sideways movement, so the answer depends on `velX` as well as
// on the wall's height.
bool WallReachesHead(const BoxInfo& box, int wallDirection, float velX) {
    const float reach = std::abs(Time::Delta() * velX);
    return static_cast<bool>(CastAtLevel(box.TopExactCorner(wallDirection), box.right * wallDirection, reach));
}

}  // namespace

DESCRIBE(WallClimb, Record,
         FIELDS(climbType, holdType, onClimbRate, worldEffect, hold, climbUp, climbDown, climbUpSpeed, climbDownSpeed,
                jumpUp, jumpAway, jumpingLimit, jumpOnInputChange, variableJump, jumpLimit, slideDown, slideDownSpeed,
                slideVelocity, slideAccelerate, slideRate, climbUpOnly, enableClimbTimer, climbTimer, fallTimer,
                enterWE, exitWE, slideWE, onEnter, onExit, onClimb, onSlide, onClimbLimit, onFallLimit),
         WATCHED(isHolding, isHolding));

void WallClimb::Reset(const AbilityManager& player) {
    // Has to come before `isHolding` is cleared, so that the exit event goes out once, and just
    // for a player who had a grip.
    if (isHolding) onExit.Raise(player.Effect(exitWE, player.world.box.down));
    upJump = fallToCorner = monitorJumpHeight = clearBarrierY = isHolding = false;
    autoCornerJump.Reset();
    jumpCounter = 0;
    climbCounter = fallCounter = 0;
    ResetStickTime();
}

void WallClimb::Climb(AbilityManager& player, int wallDirection, Vector2& velocity) {
    // `Jump` counts a refused press too. With a `jumpLimit` of 1, the first jump makes the counter
    // 1 and the wall can still be held; the next press is refused but makes it 2, and from then on
    // there is no grip until `Reset`.
    if (!player.world.onWall() || clearBarrierY || isJumping() || (jumpingLimit && jumpCounter > jumpLimit)) return;
    if (ClimbTimer(player) || !GetsGrip(player, wallDirection, velocity)) return;
    if (jumpOnInputChange && JumpOnInputChange(player, wallDirection, velocity)) return;
    if (Jump(player, wallDirection, velocity) || HopOverCorner(player, wallDirection, velocity)) return;
    ClimbWall(player, wallDirection, velocity);
}

void WallClimb::CompleteJump(AbilityManager& player, Vector2& velocity) {
    CutWallJump(player, velocity, monitorJumpHeight);
    // `fallToCorner` goes first: it ends on the ground, when the player stops steering at the
    // wall, or when the wall reaches the head, after which `Climb` can take hold.
    if (fallToCorner) {
        fallToCorner = !player.ground() && SteersToward(player, wallDirRef) &&
                       !WallReachesHead(player.world.box, wallDirRef, velocity.x);
    } else if (upJump) {
        upJump = !player.ground() && velocity.y >= 0 && !SteersAway(player, wallDirRef);
    } else {
        player.signals.Set("autoCornerJump"_name);
        autoCornerJump.AutoJumpToCorner(player, velocity);
    }
}

void WallClimb::ClearBarrierY(const AbilityManager& player) {
    clearBarrierY = clearBarrierY && !SteersAway(player, wallDirRef) && player.world.position().y > barrierY &&
                    !WallGap(player.world);
}

bool WallClimb::ClimbTimer(const AbilityManager& player) {
    if (!enableClimbTimer || player.ground()) return false;
    // The fall time starts to count once the climbing time is used up. With both at 1, the player
    // climbs for a second, hangs on for another while `cantClimb` holds the climbing speed at 0,
    // and then lets go. A `fallTimer` of 0 skips the inner part, which also keeps the division
    // from dividing by zero.
    if (Clock::TimerExpired(climbCounter, climbTimer) && fallTimer > 0) {
        if (Clock::TimerExpired(fallCounter, fallTimer)) return true;
        onFallLimit.Raise(fallCounter / fallTimer);
    }
    if (climbTimer > 0 && climbCounter / climbTimer >= tiring) onClimbLimit.Raise(climbCounter / climbTimer);
    return false;
}

bool WallClimb::GetsGrip(const AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (holdType == HoldType::HoldButton && !player.inputs.Holding(hold)) return false;
    // A rising player is slowed by a tenth each frame, say from 10 to 9 to 8.1, and is not held
    // until the rise is over.
    if (holdType == HoldType::Automatic && !isHolding && velocity.y > 0) {
        velocity.y *= 0.9f;
        return false;
    }
    // Without this, a player standing at the foot of the wall could not walk away from it.
    if (player.ground() && SteersAway(player, wallDirection)) return false;
    if (isHolding || WallReachesHead(player.world.box, wallDirection, velocity.x)) return true;
    // The wall ends below the head. A player who is not rising drops, under `CompleteJump`, until
    // it is level with the wall's top.
    if (velocity.y <= 0) {
        wallDirRef = wallDirection;
        fallToCorner = true;
    }
    return false;
}

void WallClimb::ClimbWall(AbilityManager& player, int wallDirection, Vector2& velocity) {
    const ClimbInput input = ReadClimbInput(player, climbType, climbUp, climbDown, wallDirection);
    const float climbSpeed = cantClimb() ? 0 : input.Speed(climbUpSpeed, climbDownSpeed);
    if (climbSpeed != 0) slideStamp = Time::Now() + slideDelay;
    // Returns before `velocity` is touched, so the player keeps its own movement instead of being
    // held.
    if (climbSpeed <= 0 && climbUpOnly) return;
    if (climbSpeed > 0) slideAccel = 0;

    const bool slides = Slides(climbSpeed);
    velocity = {wallDirection * wallPressure, slides ? SlideSpeed(player) : climbSpeed};
    const Vector2 toWall = player.world.box.right * wallDirection;
    if (slides && Clock::Every(slideRateCounter, slideRate)) onSlide.Raise(player.Effect(slideWE, toWall));

    // The grip is taken once its events are out: their listeners see the player that has yet to hold on.
    const bool takesHold = !isHolding;
    if (takesHold) {
        ResetStickTime();
        onEnter.Raise(player.Effect(enterWE, toWall));
    }
    // Holding still raises one event on taking hold; after that, the player has to move for more.
    if ((takesHold || velocity.y != 0) && Clock::Every(onClimbRateCounter, onClimbRate)) {
        onClimb.Raise(player.Effect(worldEffect, toWall));
    }
    isHolding = true;
    SignalOnWall(player.signals, wallDirection,
                 slides ? "wallSlide"_name : (velocity.y == 0 ? "wallHold"_name : "wallClimb"_name));
}

bool WallClimb::Slides(float climbSpeed) const {
    // `slideStamp` moves ahead in each frame with climbing speed, so the slide starts 0.15 seconds
    // after the last of them. Up and down together at equal speeds give 0 and count as not
    // climbing.
    if (slideDown == WallSlideType::OnNoInput) return climbSpeed == 0 && Time::Now() >= slideStamp;
    return slideDown == WallSlideType::OnNoInputUp && climbSpeed <= 0;
}

float WallClimb::SlideSpeed(const AbilityManager& player) {
    // The sign of `slideVelocity` does not matter, and 0 becomes a slide of 1, so this kind of
    // slide always moves down.
    if (slideDownSpeed == WallSlideSpeedType::Velocity) return slideVelocity == 0 ? -1 : -std::abs(slideVelocity);
    // Builds up from 0: with a `slideAccelerate` of 5, a second of sliding gives -5, and a
    // returned speed of -5.5.
    slideAccel = player.ground() ? 0 : std::max(slideAccel - Time::Delta() * slideAccelerate, -fastestSlide);
    return slideAccel - 0.5f;
}

bool WallClimb::JumpOnInputChange(AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (isHolding && !stickActive && !SteersToward(player, wallDirection)) {
        stickActive = true;
        stickInputTimeCounter = Time::Now();
    }
    if (!stickActive) return false;
    // The window may close here, yet the frame is still taken: a player steering away jumps, and
    // any other stays pressed to the wall.
    if (Time::Now() >= stickInputTimeCounter + stickTime) ResetStickTime();
    if (SteersAway(player, wallDirection)) {
        TakeOff(player, velocity, jumpAway);
    } else {
        isHolding = true;
        velocity.x = wallDirection * wallPressure;
    }
    return true;
}

bool WallClimb::Jump(AbilityManager& player, int wallDirection, Vector2& velocity) {
    // `StickTime` is asked first, so that `jumpCounter` goes up just for a press that is ready to
    // be acted on.
    if (!StickTime(player) || (jumpingLimit && jumpCounter++ >= jumpLimit)) return false;
    monitorJumpHeight = variableJump;
    upJump = !SteersAway(player, wallDirection);
    if (upJump) {
        velocity.x = 0;
        wallDirRef = wallDirection;
        // `ClearBarrierY` compares against this height. Without the barrier, `Climb` could catch
        // the wall again as soon as the rise ended.
        barrierY = player.world.position().y;
        clearBarrierY = true;
    }
    TakeOff(player, velocity, upJump ? jumpUp : jumpAway);
    return true;
}

bool WallClimb::HopOverCorner(AbilityManager& player, int wallDirection, Vector2& velocity) {
    if (!player.world.missedAHorizontal) return false;
    const BoxInfo& box = player.world.box;
    // Starts a little inside the wall and a quarter of the height below the head, and casts down
    // to the feet. For a player 2 high, that finds a wall top between 0.5 and 2 below the head.
    const Vector2 shoulder =
        box.TopExactCorner(wallDirection) + box.ToWorldSpace({0.1f * wallDirection, -box.size.y / 4});
    const Hit top = CastAtLevel(shoulder, box.down, 0.75f * box.size.y);
    if (!Compute::Valid(top)) return false;
    autoCornerJump.StartJump(player, wallDirection, top.point.y, velocity);
    return true;
}

bool WallClimb::StickTime(const AbilityManager& player) {
    if (player.jumpButtonPressed) {
        if (player.inputX != 0) return true;
        stickActive = true;
    }
    return stickActive && Clock::Timer(stickTimeCounter, stickTime);
}

// Sets the upward speed alone; `velocity.x` stays as the caller left it, which is 0 for a jump
// straight up.
void WallClimb::TakeOff(AbilityManager& player, Vector2& velocity, float upwardSpeed) {
    velocity.y = upwardSpeed;
    player.world.mp.Launch(velocity);
    player.CheckForAirJumps();
    ResetStickTime();
}

bool WallClimb::WallGap(const WorldCollision& world) const {
    const BoxInfo& box = world.box;
    for (int ray = 0; ray < box.rays.x; ++ray) {
        const Vector2 origin = box.SideRayOrigin(wallDirRef, ray);
        // One ray that misses is enough to count as a gap.
        if (!Physics::CastRay(origin, box.right * wallDirRef, 0.25f, world.collisionLayer)) return true;
    }
    return false;
}

void WallClimb::ResetStickTime() {
    stickTimeCounter = stickInputTimeCounter = 0;
    stickActive = false;
    // Filled rather than emptied, so that the next slide or climb event is due at once instead of
    // a full period later.
    slideRateCounter = slideRate;
    onClimbRateCounter = onClimbRate;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
