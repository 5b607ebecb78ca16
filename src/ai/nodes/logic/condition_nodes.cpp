/*
 * Answers questions about numbers, list lengths, flags, distances, positions and hits, each within
 * the frame it is asked. The nodes that test a number inherit their settings from Comparison: they
 * check their own reference first, then pass its value to Test, which picks the constant or the
 * other variable to hold it against. The others decide for themselves. Only ImpactDirection
 * carries something over between runs, a copy of the shared impact packet's direction.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/nodes/logic/comparison.h"
#include "ai/tree/root.h"
#include "world/variables/world_bool.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

class VariableLogic final : public Conditional, public Comparison<Blackboard> {
    DESCRIBED(VariableLogic);

public:
    Ref<Blackboard> variable;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!variable) return Failure;
        // Null and NotNull have to be settled before Test, because Compare answers Failure to
        // both. They look at the transform and leave the number alone.
        if (logic == VariableLogicType::Null) return SuccessIf(!variable->GetTransform());
        if (logic == VariableLogicType::NotNull) return SuccessIf(variable->GetTransform());
        return Test(variable->GetValue());
    }
};
DESCRIBE(VariableLogic, Conditional, FIELDS(variable, logic, compareTo, compareFloat, compareVariable));

/// Tests the length of a list.
class ListLogic final : public Conditional, public Comparison<Blackboard> {
    DESCRIBED(ListLogic);

public:
    Ref<Blackboard> list;

private:
    // A missing list fails every test, even Equal to 0, so it is not taken for an empty one.
    NodeState RunNodeLogic(Root&) override { return list ? Test(static_cast<float>(list->ListCount())) : Failure; }
};
DESCRIBE(ListLogic, Conditional, FIELDS(list, logic, compareTo, compareFloat, compareVariable));

class WorldFloatLogic final : public Conditional, public Comparison<WorldFloat> {
    DESCRIBED(WorldFloatLogic);

public:
    Ref<WorldFloat> variable;

private:
    NodeState RunNodeLogic(Root&) override { return variable ? Test(variable->GetValue()) : Failure; }
};
DESCRIBE(WorldFloatLogic, Conditional, FIELDS(variable, logic, compareTo, compareFloat, compareVariable));

class WorldBoolLogic final : public Conditional {
    DESCRIBED(WorldBoolLogic);

public:
    Ref<WorldBool> variable;

private:
    NodeState RunNodeLogic(Root&) override { return SuccessIf(variable && variable->IsTrue()); }
};
DESCRIBE(WorldBoolLogic, Conditional, FIELDS(variable));

class DistanceCheck final : public Conditional {
    DESCRIBED(DistanceCheck);

public:
    enum class DistanceCheckType { GreaterThan, LessThan, Equal };

    Ref<Transform> transformA;
    Ref<Transform> transformB;
    DistanceCheckType type = DistanceCheckType::GreaterThan;
    float distance = 0;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!transformA || !transformB) return Failure;
        // Both sides stay squared, which spares a square root: an offset of (3, 4) gives 25, the
        // limit for a distance of 5. Squaring also drops the sign, so -5 acts as 5.
        const float apart = (transformA->PositionXY() - transformB->PositionXY()).LengthSquared();
        const float limit = distance * distance;
        if (type == DistanceCheckType::Equal) return SuccessIf(apart == limit);
        return SuccessIf(type == DistanceCheckType::GreaterThan ? apart > limit : apart < limit);
    }
};
DESCRIBE(DistanceCheck, Conditional, FIELDS(transformA, transformB, type, distance));

enum class AIPositionalType { ToTheLeft, ToTheRight, ToTheTop, ToTheBottom, SameX, SameY };

/// Tests where the AI is, as seen from the target.
class Positional final : public Conditional {
    DESCRIBED(Positional);

public:
    AIPositionalType type = AIPositionalType::ToTheLeft;
    Ref<Blackboard> target;

private:
    NodeState RunNodeLogic(Root& root) override {
        const std::optional<Vector2> point = PointOf(target);
        // Without a point to measure from, every type fails, SameX and SameY included.
        return SuccessIf(point && Holds(root.position - *point));
    }

    // The offset runs from the target to the AI: with the AI at x = 2 and the target at x = 5 it
    // is -3, so ToTheLeft holds. On the same x, neither left nor right does.
    bool Holds(Vector2 fromTarget) const {
        constexpr float same = 0.00001f;
        switch (type) {
            case AIPositionalType::ToTheLeft: return fromTarget.x < 0;
            case AIPositionalType::ToTheRight: return fromTarget.x > 0;
            case AIPositionalType::ToTheTop: return fromTarget.y > 0;
            case AIPositionalType::ToTheBottom: return fromTarget.y < 0;
            case AIPositionalType::SameX: return std::abs(fromTarget.x) < same;
            default: return std::abs(fromTarget.y) < same;
        }
    }
};
DESCRIBE(Positional, Conditional, FIELDS(type, target));

/// Tests the direction of the hit that led into its state.
class ImpactDirection final : public Action {
    DESCRIBED(ImpactDirection);

public:
    enum class ImpactDirectionType { Left, Right, Up, Down };

    ImpactDirectionType type = ImpactDirectionType::Left;

private:
    NodeState RunNodeLogic(Root&) override {
        // Each type reads one axis, so a direction of (-1, 1) passes both Left and Up, and a zero
        // direction passes none.
        switch (type) {
            case ImpactDirectionType::Left: return SuccessIf(direction.x < 0);
            case ImpactDirectionType::Right: return SuccessIf(direction.x > 0);
            case ImpactDirectionType::Up: return SuccessIf(direction.y > 0);
            default: return SuccessIf(direction.y < 0);
        }
    }

    // The direction is copied on entry because the packet is shared, and a later impact would
    // overwrite it. Resets within the state keep the copy.
    void OnReset(bool, bool enteredState) override {
        if (enteredState) direction = ImpactPacket::impact.direction;
    }

    Vector2 direction;
};
DESCRIBE(ImpactDirection, Action, FIELDS(type));

}  // namespace Corvane::TaldorEngine::AI
