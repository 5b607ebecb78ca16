#include "ai/tree/root.h"
#include "ai/tree/timed_wait.h"
#include "core/utility/clock.h"

// The clocks here count game time, which an AI's slow-down does not stretch.

namespace Corvane::TaldorEngine::AI {

/// Swaps success and failure, also as a condition of aborts.
class Inverter final : public Decorator {
    DESCRIBED(Inverter);

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        const NodeState result = RunFirstChild(root);
        return result == Running ? Running : SuccessIf(result == Failure);
    }

    bool isInterruptType() const override { return true; }

    bool InterruptLogic(Root& root, bool selfAbort) override {
        if (children.empty()) return selfAbort;
        const std::optional<bool> holds = TestCondition(*children.front(), root, selfAbort);
        return holds ? !*holds : selfAbort;
    }
};
DESCRIBE(Inverter, Decorator);

/// Runs the first frame of its child, and fails.
class AlwaysFail final : public Decorator {
    DESCRIBED(AlwaysFail);

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Success;
        RunFirstChild(root);
        return Failure;
    }
};
DESCRIBE(AlwaysFail, Decorator);

/// Holds its branch, and runs nothing.
class Running final : public Decorator {
    DESCRIBED(Running);

private:
    NodeState RunNodeLogic(Root&) override { return NodeState::Running; }
};
DESCRIBE(Running, Decorator);

class UntilFail final : public Decorator {
    DESCRIBED(UntilFail);

private:
    NodeState RunNodeLogic(Root& root) override {
        return RunningUntil(children.empty() || RunFirstChild(root) == Failure);
    }
};
DESCRIBE(UntilFail, Decorator);

class UntilSuccess final : public Decorator {
    DESCRIBED(UntilSuccess);

private:
    NodeState RunNodeLogic(Root& root) override {
        return RunningUntil(children.empty() || RunFirstChild(root) == Success);
    }
};
DESCRIBE(UntilSuccess, Decorator);

/// Raises a signal while its child runs.
class PlayAnimation final : public Decorator {
    DESCRIBED(PlayAnimation);

    Name animationSignal;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        root.signals->Set(animationSignal);
        return RunFirstChild(root);
    }
};
DESCRIBE(PlayAnimation, Decorator, FIELDS(animationSignal));

/// Runs its child several times within each frame.
class Repeater final : public Decorator {
    DESCRIBED(Repeater);

    int repeat = 2;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        NodeState result = Success;
        for (int i = 0; i < repeat; ++i) result = RunFirstChild(root);
        return result;
    }
};
DESCRIBE(Repeater, Decorator, FIELDS(repeat));

/// Waits before each frame of its child.
class Delay final : public Decorator {
    DESCRIBED(Delay);

    float delay = 0;  ///< Seconds.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        if (IsFirstFrame()) counter = 0;
        return Corvane::Clock::Timer(counter, delay) ? RunFirstChild(root) : Running;
    }

    float counter = 0;
};
DESCRIBE(Delay, Decorator, FIELDS(delay));

/// Runs a frame of its child at once, and then at intervals for ever.
class RepeatTimer final : public Decorator {
    DESCRIBED(RepeatTimer);

    ClockRandom type = ClockRandom::Fixed;  ///< Kept with the scene, but the interval is always `timer`.
    float timer = 1;                        ///< Seconds.

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        if (IsFirstFrame()) counter = timer;
        if (Corvane::Clock::Timer(counter, timer)) RunFirstChild(root);
        return Running;
    }

    float counter = 0;
};
DESCRIBE(RepeatTimer, Decorator, FIELDS(type, timer));

/// Runs its child for a while, whatever that answers, and then succeeds.
class Timer final : public Decorator, public TimedWait {
    DESCRIBED(Timer);

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        RunFirstChild(root);
        if (IsFirstFrame()) BeginWait();
        root.signals->Set(waitAnimation);
        return RunningUntil(Corvane::Clock::Timer(counter, actualWait));
    }
};
DESCRIBE(Timer, Decorator, FIELDS(type, wait, min, max, waitAnimation, onBeginClock));

}  // namespace Corvane::TaldorEngine::AI
