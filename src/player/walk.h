#pragma once

#include "core/events/events.h"

namespace Corvane::TaldorEngine::ThePlayer {

class AbilityManager;

/// How a run is started.
enum class RunType {
    Hold,            ///< It lasts while the run button is held.
    Toggle,          ///< One press starts it, the next ends it.
    DoubleTap,       ///< Two quick presses, the second of them held.
    TimeThreshold,   ///< After walking for `runThreshold` seconds.
    StickThreshold,  ///< While the value of "Left" or "Right" is at least `runThreshold`.
};

/// Walking, running and air control. It rebuilds the sideways velocity each frame, before any ability sees it.
class Walk {
    DESCRIBED(Walk);

public:
    enum class RunLimit { CanRun, Charging, CoolDown };

    bool walk = true;
    float speed = 10;
    float smooth = 1;        ///< Between 0 and 1: the part of a change of speed that is made in a second.
    float impedeChange = 0;  ///< Above 0, and up to 5, it makes steering in the air ever slower.

    bool run = false;
    RunType runType = RunType::Hold;
    Name runButton;
    float speedBoost = 1;    ///< A factor on `speed`.
    float runJumpBoost = 0;  ///< A factor on the speed of a running jump, if above 0.
    float runThreshold = 0;
    float tapTime = 0;               ///< The most seconds between the presses of a double tap.
    bool buttonIsLeftRight = false;  ///< Both taps must come with the same direction.
    bool runFromStop = false;        ///< It runs the way it faces while no direction is held.

    bool smoothIntoRun = false;
    float lerpRunTime = 0;   ///< Seconds to ease into a run.
    float lerpWalkTime = 0;  ///< Seconds to ease out of it.

    bool runLimit = false;
    float runTimeLimit = 3;                     ///< Seconds.
    float runCoolDown = 5;                      ///< Seconds without running, once the time has run out.
    float runRechargeRate = 0.5f;               ///< Seconds regained a second.
    RunLimit runLimitState = RunLimit::CanRun;  ///< Kept for level files; the game neither sets nor reads it.

    Name groundHitWE;
    Name notOnGroundWE;
    Name walkingOnGroundWE;
    Name directionChangedWE;
    EventEffect onGroundHit;
    EventEffect onNotOnGround;
    EventEffect onWalkingOnGround;
    EventEffect onDirectionChanged;
    EventFloat onRunTimeLimit;  ///< Each frame, with the seconds of running left.
    EventFloat onCoolDown;      ///< Each frame of the cool down, with the seconds left.

    bool isRunning = false;
    float inputX = 0;
    float velocityX = 0;            ///< What the last frame's walking came to.
    float externalVelX = 0;         ///< Added for one frame.
    float runSmoothInVelocity = 0;  ///< Where the ease out of a run starts.

    void Initialize() { runLimitCounter = runTimeLimit; }
    void Reset();
    void Execute(AbilityManager& player, Vector2& velocity);

private:
    float HorizontalMove();
    void ImpedeChange(AbilityManager& player, Vector2& velocity) const;
    void Publish(AbilityManager& player, Vector2& velocity);
    void Face(AbilityManager& player, float velX) const;
    void RaiseGroundEvents(const AbilityManager& player, float velX);

    // walk_running.cpp
    void PlayerRun(AbilityManager& player, Vector2& velocity);
    bool IsCoolingDown();
    /// True in the frame in which the time runs out.
    bool SpendRunTime(const AbilityManager& player, float velX);
    bool RunInputActive(const AbilityManager& player);
    bool StartsToggle(const AbilityManager& player);
    bool StartsDoubleTap(const AbilityManager& player);
    bool RunInputReleased(const AbilityManager& player);
    bool ToggleReleased(const AbilityManager& player);
    float RunDirection(const AbilityManager& player) const;
    void RunDeactivate(const AbilityManager& player, float velX);
    void ApplyRunVelocity(AbilityManager& player, Vector2& velocity);
    void RunToWalkSmoothIn(AbilityManager& player, Vector2& velocity);

    float onGroundCounter = 0;  ///< Between footsteps.
    bool justPlaced = true;     ///< Starting on the ground is not a landing.

    float runLimitCounter = 0;
    bool coolDownRun = false;
    float runCoolDownCounter = 0;

    float thresholdCounter = 0;
    bool toggleMode = false;
    bool switchTimeActive = false;  ///< The direction was let go during a toggled run.
    float switchCounter = 0;
    bool doubleTapMode = false;
    std::optional<double> tapTimer;  ///< After a first tap: the game time by which the second must come.
    float firstTapInputX = 0;

    float smoothIntoRunCounter = 0;
    bool stoppedRunning = false;  ///< It is easing out of a run.
    float lerpStop = 0;
    int easeInWalkDirection = 0;
    bool keepPlayerDirection = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
