/*
 * Turns the held directions into a sideways velocity and tells of landings, take-offs, footsteps
 * and turns. Execute hands one velocity through its steps: walking with smoothing, then running,
 * then air control, and Publish copies the outcome to the ability manager. The outcome also stays
 * in velocityX, where the next frame's smoothing starts, so a change in one step carries over into
 * later frames.
 */
#include "player/walk.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Smoothing never quite arrives, so below this it stops dead.
constexpr float slowestSpeed = 0.2f;
constexpr float footstepTime = 0.15f;

}  // namespace

DESCRIBE(Walk, Record, FIELDS(walk, speed, smooth, impedeChange),
         FIELDS(run, runType, runButton, speedBoost, runJumpBoost, runThreshold, tapTime, buttonIsLeftRight,
                runFromStop, smoothIntoRun, lerpRunTime, lerpWalkTime, runLimit, runTimeLimit, runCoolDown,
                runRechargeRate, runLimitState),
         FIELDS(groundHitWE, notOnGroundWE, walkingOnGroundWE, directionChangedWE, onGroundHit, onNotOnGround,
                onWalkingOnGround, onDirectionChanged, onRunTimeLimit, onCoolDown),
         WATCHED(isRunning, isRunning));

void Walk::Reset() {
    walk = justPlaced = true;
    runLimitCounter = runTimeLimit;
    velocityX = runSmoothInVelocity = firstTapInputX = 0;
    switchCounter = smoothIntoRunCounter = lerpStop = thresholdCounter = runCoolDownCounter = 0;
    easeInWalkDirection = 0;
    isRunning = coolDownRun = stoppedRunning = keepPlayerDirection = false;
    toggleMode = doubleTapMode = switchTimeActive = false;
}

void Walk::Execute(AbilityManager& player, Vector2& velocity) {
    // With both directions held they cancel out to 0.
    inputX = player.inputs.Holding("Right"_name) - player.inputs.Holding("Left"_name);
    velocity.x = HorizontalMove();
    PlayerRun(player, velocity);
    ImpedeChange(player, velocity);
    Publish(player, velocity);
    // While a run eases out, RunToWalkSmoothIn has already chosen the direction.
    if (!keepPlayerDirection) Face(player, velocity.x);
    RaiseGroundEvents(player, velocity.x);
}

float Walk::HorizontalMove() {
    const float target = inputX * speed + std::exchange(externalVelX, 0);
    if (smooth <= 0 || smooth >= 1) return target;
    const float smoothed = Compute::Lerp(velocityX, target, smooth);
    // Both must be slow: a smoothed 0.15 becomes 0 when the target is 0, but stays 0.15 when the
    // target is 10, or a start from rest could be swallowed.
    return std::abs(smoothed) < slowestSpeed && std::abs(target) < slowestSpeed ? 0 : smoothed;
}

void Walk::ImpedeChange(AbilityManager& player, Vector2& velocity) const {
    // Remembered on the ground, so that steering in the air starts from the speed at take-off.
    if (player.ground()) player.velocityOnGround = velocity.x;
    if (player.ground() || impedeChange <= 0 || (player.airMomentumActive && inputX == 0)) return;

    // An impedeChange of 3 lets the speed change by (5 - 3) * 10 = 20 a second; at 5 the step is 0
    // and the take-off speed stays.
    const float step = Time::Delta() * (5 - impedeChange) * 10;
    // This asks whether running is enabled, not whether it runs now: speed 10 with a boost of 1.5
    // allows 15 in both cases.
    const float fastest = speed * (run ? speedBoost : 1);
    player.velocityOnGround = Maths::MoveTowards(player.velocityOnGround, velocity.x, step);
    velocity.x = Maths::Clamp(player.velocityOnGround, -fastest, fastest);
}

void Walk::Publish(AbilityManager& player, Vector2& velocity) {
    // This comes after PlayerRun, so the run's timers and events go on while walking is off.
    if (!walk) velocity.x = 0;
    player.speed = walk ? speed : 0;
    player.inputX = inputX;
    player.velocityX = velocityX = velocity.x;
    player.jumpBoost = isRunning && runJumpBoost > 0 ? runJumpBoost : 1;
}

void Walk::Face(AbilityManager& player, float velX) const {
    if (velX == 0 || Compute::SameSign(velX, player.playerDirection)) return;
    player.playerDirection = velX > 0 ? 1 : -1;
    onDirectionChanged.Raise(player.Effect(directionChangedWE, player.backward()));
}

void Walk::RaiseGroundEvents(const AbilityManager& player, float velX) {
    // A frame in which no time passes, as while the game is paused, moves nothing, and would tell again of the last
    // move's landing in each one: that waits for the next frame that moves.
    if (Time::Delta() == 0) return;
    const WorldCollision& world = player.world;
    // The exchange stands first so that the flag is used up in the first frame that moves. Behind
    // the other test it would survive a start on the ground and swallow the first real landing.
    const bool wasInTheAir = !std::exchange(justPlaced, false) && !world.wasOnGround;
    if (world.onGround && wasInTheAir) onGroundHit.Raise(player.Effect(groundHitWE, world.box.up));
    if (world.wasOnGround && !world.onGround) onNotOnGround.Raise(player.Effect(notOnGroundWE, world.box.down));
    // The timer is asked first so that it also counts while the character stands or is in the air.
    if (Clock::TimerExpired(onGroundCounter, footstepTime) && world.onGround && velX != 0) {
        onWalkingOnGround.Raise(player.Effect(walkingOnGroundWE, player.backward()));
        onGroundCounter = 0;
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
