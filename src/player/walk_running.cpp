/*
 * Decides in each frame whether the character runs, and replaces the walking velocity if it does.
 * PlayerRun checks the time limit first, then whether the run has ended, then the ease back to
 * walking, and last whether a run is wanted. The state lives between frames in isRunning,
 * toggleMode and doubleTapMode, which RunDeactivate clears together with most of the counters.
 */
#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Seconds for which a toggled run outlasts its direction, so that the player can turn round.
constexpr float toggleGraceTime = 0.2f;

}  // namespace

void Walk::PlayerRun(AbilityManager& player, Vector2& velocity) {
    keepPlayerDirection = false;
    // During a cool down nothing below is reached, so no input is read and no running time is
    // regained.
    if (!run || (runLimit && IsCoolingDown())) {
        isRunning = false;
        return;
    }

    const bool exhausted = runLimit && SpendRunTime(player, velocity.x);
    const bool released = RunInputReleased(player);
    // This also happens without a run, in frames with no direction, which is how thresholdCounter
    // starts again after a stop.
    if (released) RunDeactivate(player, velocity.x);
    if (stoppedRunning && smoothIntoRun && !isRunning) RunToWalkSmoothIn(player, velocity);
    // The press that ends a toggled run would start a new one in this same frame if released did
    // not shut it out.
    if (!exhausted && !released && RunInputActive(player)) ApplyRunVelocity(player, velocity);
}

bool Walk::IsCoolingDown() {
    if (!coolDownRun) return false;
    // Raised before the timer moves on, so a cool down of 5 first reports 5.
    onCoolDown.Raise(runCoolDown - runCoolDownCounter);
    coolDownRun = !Clock::Timer(runCoolDownCounter, runCoolDown);
    return coolDownRun;
}

bool Walk::SpendRunTime(const AbilityManager& player, float velX) {
    if (!isRunning) {
        // At a rate of 0.5, two seconds without running give back one second, up to runTimeLimit.
        runLimitCounter = Maths::Clamp(runLimitCounter + runRechargeRate * Time::Delta(), 0.f, runTimeLimit);
    } else if (Clock::TimerReverse(runLimitCounter, 0)) {
        RunDeactivate(player, velX);
        coolDownRun = true;
        runCoolDownCounter = 0;
    }
    onRunTimeLimit.Raise(runLimitCounter);
    // PlayerRun comes here only with coolDownRun false, so true means that the time ran out just
    // now.
    return coolDownRun;
}

bool Walk::RunInputActive(const AbilityManager& player) {
    const UserInputs& inputs = player.inputs;
    switch (runType) {
        // A run must start on the ground, but once started it lasts through a jump.
        case RunType::Hold: return (player.ground() || isRunning) && inputs.Holding(runButton);
        case RunType::Toggle: return toggleMode || StartsToggle(player);
        case RunType::DoubleTap: return doubleTapMode || StartsDoubleTap(player);
        case RunType::TimeThreshold:
            // Time in the air does not count towards the start of a run, while a run that has
            // begun is left alone.
            if (!isRunning && !player.world.onGround) thresholdCounter = 0;
            return inputX != 0 && Clock::TimerExpired(thresholdCounter, runThreshold);
        case RunType::StickThreshold:
            return inputX != 0 && std::max(inputs.Value("Left"_name), inputs.Value("Right"_name)) >= runThreshold;
    }
    return false;
}

bool Walk::StartsToggle(const AbilityManager& player) {
    if (!player.ground() || !player.inputs.Pressed(runButton)) return false;
    switchCounter = 0;
    toggleMode = true;
    return true;
}

bool Walk::StartsDoubleTap(const AbilityManager& player) {
    const bool tapped = player.ground() && player.inputs.Pressed(runButton);
    // With a tapTime of 0.3, a first tap at 10.0 sets the limit to 10.3, and a press at 10.2
    // completes the pair. The frame that finds the limit passed only clears it, even if it brings
    // a press.
    if (tapTimer && Time::PreciseNow() > *tapTimer) {
        tapTimer.reset();
    } else if (tapped && !tapTimer) {
        tapTimer = Time::PreciseNow() + tapTime;
        firstTapInputX = inputX;
    } else if (tapped) {
        tapTimer.reset();
        doubleTapMode = !buttonIsLeftRight || firstTapInputX == inputX;
    }
    return doubleTapMode;
}

bool Walk::RunInputReleased(const AbilityManager& player) {
    // A toggled run is exempt because ToggleReleased grants it time without a direction.
    if (!toggleMode && (RunDirection(player) == 0 || player.world.onWall())) return true;
    if (runType == RunType::Hold || doubleTapMode) return !player.inputs.Holding(runButton);
    return toggleMode && ToggleReleased(player);
}

bool Walk::ToggleReleased(const AbilityManager& player) {
    if (player.inputs.Pressed(runButton) || player.world.onWall()) return true;
    if (inputX == 0 && !switchTimeActive) {
        switchTimeActive = true;
        switchCounter = 0;
    }
    // Going from right to left with 0.1 seconds of no direction in between stays within the 0.2
    // and keeps the run.
    return switchTimeActive && Clock::Timer(switchCounter, toggleGraceTime) && inputX == 0;
}

float Walk::RunDirection(const AbilityManager& player) const {
    return runFromStop && inputX == 0 ? player.playerDirection : inputX;
}

void Walk::RunDeactivate(const AbilityManager& player, float velX) {
    if (velX != 0) tapTimer.reset();
    if (isRunning) {
        stoppedRunning = true;
        lerpStop = 0;
    }
    // A wall stops the character at once, so there is no speed left to ease out of.
    if (player.world.onWall()) {
        stoppedRunning = false;
        runSmoothInVelocity = 0;
    }
    isRunning = toggleMode = doubleTapMode = switchTimeActive = false;
    switchCounter = thresholdCounter = smoothIntoRunCounter = 0;
}

void Walk::ApplyRunVelocity(AbilityManager& player, Vector2& velocity) {
    const float target = RunDirection(player) * speed * speedBoost;
    // Kept in a field so that the ease out starts from the speed really reached, even if the run
    // ends early.
    if (smoothIntoRun) runSmoothInVelocity = Compute::Lerp(velocity.x, target, lerpRunTime, smoothIntoRunCounter);
    velocity.x = smoothIntoRun ? runSmoothInVelocity : target;
    isRunning = true;
    easeInWalkDirection = 0;
    player.signals.Set("running"_name);
}

void Walk::RunToWalkSmoothIn(AbilityManager& player, Vector2& velocity) {
    if (runSmoothInVelocity != 0) {
        velocity.x = Compute::Lerp(runSmoothInVelocity, inputX * speed, lerpWalkTime, lerpStop);
        if (inputX != 0) easeInWalkDirection = inputX > 0 ? 1 : -1;
    }
    if (lerpStop >= lerpWalkTime || runSmoothInVelocity == 0 || velocity.x == 0) {
        stoppedRunning = false;
    } else if (easeInWalkDirection != 0) {
        // In a turn from 15 to -10 the velocity still points right at first, though left is held.
        // Without this flag Face would follow the velocity and turn the character back.
        keepPlayerDirection = true;
        player.playerDirection = easeInWalkDirection;
        player.signals.ForceDirection(easeInWalkDirection);
    }
}

}  // namespace Corvane::TaldorEngine::ThePlayer
