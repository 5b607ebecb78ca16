/*
 * Tree actions that write numbers, flags, vectors and references into blackboards and world
 * variables. A missing target fails the run, except in the setters built on `SetWorldVariable`,
 * which fall back on their own object and succeed either way. Every node is done in one run but
 * the one that changes a float at a rate, which works until its time is up or without end. Whether
 * a world float's events are raised depends on the method used: `SetValue` keeps quiet,
 * `Increment` raises them.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "core/utility/clock.h"
#include "world/health/health.h"
#include "world/variables/world_bool.h"

namespace Corvane::TaldorEngine::AI {

enum class SetValueType { Float, Int, Bool, Vector, Transform, SceneObject };
enum class IncDecType { Increase, Decrease };

class SetValue final : public Action {
    DESCRIBED(SetValue);

public:
    Ref<Blackboard> data;
    SetValueType type = SetValueType::Float;
    bool boolVal = false;
    float floatVal = 0;  ///< For an Int too.
    Vector3 vectorVal;
    Ref<Transform> transformVal;  ///< For a SceneObject too.

private:
    NodeState RunNodeLogic(Root&) override {
        if (!data) return Failure;
        switch (type) {
            case SetValueType::Bool: data->Set(boolVal); break;
            case SetValueType::Vector: data->Set(vectorVal); break;
            // An empty `transformVal` is passed on as null, whereas the SceneObject case below
            // skips the write.
            case SetValueType::Transform: data->Set(transformVal.Get()); break;
            case SetValueType::SceneObject:
                // The owner can only be asked of a transform that exists; without one the
                // blackboard keeps its old value and the node still succeeds.
                if (transformVal) data->Set(&transformVal->Owner());
                break;
            // Float and Int both land here and pass a float; which `Set` runs follows from the
            // argument's type.
            default: data->Set(floatVal);
        }
        return Success;
    }
};
DESCRIBE(SetValue, Action, FIELDS(data, type, boolVal, floatVal, vectorVal, transformVal));

class SetValueFromBlackboard final : public Action {
    DESCRIBED(SetValueFromBlackboard);

public:
    Ref<Blackboard> data;
    Ref<Blackboard> from;
    SetValueType type = SetValueType::Float;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!data || !from) return Failure;
        switch (type) {
            case SetValueType::Vector: data->Set(from->GetTarget()); break;
            case SetValueType::Transform: data->Set(from->GetTransform()); break;
            case SetValueType::SceneObject:
                if (const Transform* transform = from->GetTransform()) data->Set(&transform->Owner());
                break;
            // Float, Int and Bool all copy the number from `GetValue`.
            default: data->Set(from->GetValue());
        }
        return Success;
    }
};
DESCRIBE(SetValueFromBlackboard, Action, FIELDS(data, from, type));

/// The settings of a node that steps a number.
struct Step {
    IncDecType type = IncDecType::Increase;
    float by = 1;

    // With `by` 2, a value of 5 becomes 7 or 3. A negative `by` turns the direction round.
    float From(float value) const { return type == IncDecType::Increase ? value + by : value - by; }
};

class IncDecFloat final : public Action, public Step {
    DESCRIBED(IncDecFloat);

public:
    Ref<Blackboard> data;

private:
    NodeState RunNodeLogic(Root&) override {
        if (data) data->Set(From(data->GetValue()));
        return SuccessIf(data);
    }
};
DESCRIBE(IncDecFloat, Action, FIELDS(data, type, by));

class IncDecWorldFloat final : public Action, public Step {
    DESCRIBED(IncDecWorldFloat);

public:
    Ref<WorldFloat> worldFloat;

private:
    NodeState RunNodeLogic(Root&) override {
        // Written through `SetValue`, so no events are raised; `WorldFloatOperation` with Add does
        // raise them.
        if (worldFloat) worldFloat->SetValue(From(worldFloat->currentValue));
        return SuccessIf(worldFloat);
    }
};
DESCRIBE(IncDecWorldFloat, Action, FIELDS(worldFloat, type, by));

/// Sets a world variable, by default the one on its own object, without raising its events.
template <class Variable>
class SetWorldVariable : public Action {
public:
    typename Variable::ValueType value{};
    Ref<Variable> variable;

private:
    NodeState RunNodeLogic(Root&) final {
        if (OwnIfEmpty(variable)) variable->SetValue(value);
        return NodeState::Success;
    }
};

class SetWorldBool final : public SetWorldVariable<WorldBool> {
    DESCRIBED(SetWorldBool);
};
DESCRIBE(SetWorldBool, Action, FIELDS(value), FIELD_AS("worldBool", variable));

class SetWorldFloat final : public SetWorldVariable<WorldFloat> {
    DESCRIBED(SetWorldFloat);
};
DESCRIBE(SetWorldFloat, Action, FIELDS(value), FIELD_AS("worldFloat", variable));

class SetHealth final : public SetWorldVariable<Health> {
    DESCRIBED(SetHealth);
};
DESCRIBE(SetHealth, Action, FIELDS(value), FIELD_AS("health", variable));

class SetWorldFloatAtRate final : public Action {
    DESCRIBED(SetWorldFloatAtRate);

public:
    Ref<WorldFloat> worldFloat;
    float rate = 1;         ///< Added each second.
    bool duration = false;  ///< It ends after `time` seconds.
    float time = 0;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!worldFloat) return Failure;
        // Restarts the time for a new run; the float itself keeps what earlier runs added.
        if (IsFirstFrame()) counter = 0;
        // Scaled by the frame's length: a `rate` of 2 over a frame of 0.5 s adds 1. A negative
        // `rate` drains the float.
        worldFloat->SetValue(worldFloat->currentValue + rate * Root::deltaTime);
        // Without `duration` the timer is never called and the node runs until something else ends
        // it. The frame that ends the time has already added its share above.
        return RunningUntil(duration && Corvane::Clock::Timer(counter, time));
    }

    float counter = 0;
};
DESCRIBE(SetWorldFloatAtRate, Action, FIELDS(worldFloat, rate, duration, time));

enum class WorldFloatOperate { Add, Subtract, Multiply, Divide };
enum class OperateWith { WorldFloat, FloatValue };

/// Only adding and subtracting raise the float's events. Dividing by 0 does nothing.
class WorldFloatOperation final : public Action {
    DESCRIBED(WorldFloatOperation);

public:
    Ref<WorldFloat> worldFloat;
    WorldFloatOperate operation = WorldFloatOperate::Add;
    OperateWith valueType = OperateWith::WorldFloat;
    float floatValue = 0;
    Ref<WorldFloat> worldFloatValue;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!worldFloat) return Failure;
        const float operand = Operand();
        switch (operation) {
            case WorldFloatOperate::Add: worldFloat->Increment(operand); break;
            // Subtracting 3 is an increment of -3, so both directions go through the call that
            // raises events.
            case WorldFloatOperate::Subtract: worldFloat->Increment(-operand); break;
            case WorldFloatOperate::Multiply: worldFloat->SetValue(worldFloat->currentValue * operand); break;
            case WorldFloatOperate::Divide:
                if (operand != 0) worldFloat->SetValue(worldFloat->currentValue / operand);
        }
        return Success;
    }

    // An unset `worldFloatValue` counts as 0, so adding, subtracting and dividing leave the number
    // as it is, while multiplying sets it to 0.
    float Operand() const {
        if (valueType == OperateWith::FloatValue) return floatValue;
        return worldFloatValue ? worldFloatValue->GetValue() : 0;
    }
};
DESCRIBE(WorldFloatOperation, Action, FIELDS(worldFloat, operation, valueType, floatValue, worldFloatValue));

}  // namespace Corvane::TaldorEngine::AI
