#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "ai/tree/timed_wait.h"
#include "core/utility/clock.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

/// Waits on the AI's own time, which its slow-down stretches.
class Clock final : public Action, public TimedWait {
    DESCRIBED(Clock);

public:
    bool dontReset = false;  ///< A wait that was cut off goes on where it stopped.
    Event<> onFinishClock;

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame() && !dontReset) started = false;
        if (!std::exchange(started, true)) BeginWait();
        root.signals->Set(waitAnimation);
        if (!Corvane::Clock::Timer(counter, actualWait, Root::deltaTime)) return Running;
        started = false;
        onFinishClock.Raise();
        return Success;
    }

    bool started = false;
};
DESCRIBE(Clock, Action, FIELDS(type, wait, min, max, dontReset, waitAnimation, onBeginClock, onFinishClock));

enum class MonitorType { OnDecrease, OnIncrease, OnAny };

/// Waits for a number to change from one frame to the next.
template <class Variable>
class Monitor : public Action {
public:
    Ref<Variable> variable;
    MonitorType returnSuccess = MonitorType::OnDecrease;

private:
    NodeState RunNodeLogic(Root&) final {
        if (!variable) return NodeState::Failure;
        const float value = variable->GetValue();
        const float before = std::exchange(previousFloat, value);
        if (IsFirstFrame() || value == before) return NodeState::Running;
        return RunningUntil(returnSuccess != (value > before ? MonitorType::OnDecrease : MonitorType::OnIncrease));
    }

    float previousFloat = 0;
};

class MonitorVariable final : public Monitor<Blackboard> {
    DESCRIBED(MonitorVariable);
};
DESCRIBE(MonitorVariable, Action, FIELDS(variable, returnSuccess));

class MonitorWorldFloat final : public Monitor<WorldFloat> {
    DESCRIBED(MonitorWorldFloat);
};
DESCRIBE(MonitorWorldFloat, Action, FIELDS(variable, returnSuccess));

/// Waits for the target to get further than `distance` from where it was at first.
class TargetChanged final : public Action {
    DESCRIBED(TargetChanged);

public:
    Ref<Blackboard> target;
    float distance = 0;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!target) return Failure;
        if (IsFirstFrame()) previousPosition = target->GetTarget();
        const std::optional<Vector2> point = PointOf(target);
        return RunningUntil(point && (*point - previousPosition).LengthSquared() > distance * distance);
    }

    Vector2 previousPosition;
};
DESCRIBE(TargetChanged, Action, FIELDS(target, distance));

}  // namespace Corvane::TaldorEngine::AI
