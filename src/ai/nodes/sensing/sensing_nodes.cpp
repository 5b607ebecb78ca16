#include "ai/blackboard/blackboard.h"
#include "ai/nodes/logic/comparison.h"
#include "ai/tree/root.h"
#include "core/maths/compute.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine::AI {

/// Sees a target inside a cone, whatever is in between.
class FieldOfView final : public Conditional {
    DESCRIBED(FieldOfView);

public:
    float radius = 5;
    float yOffset = 1;        ///< The height of the eye.
    float angleOffset = -90;  ///< Degrees from the AI's up to where it looks.
    // From there to the edges. The cone is the smaller of the two angles between them.
    float positiveAngle = 45;
    float negativeAngle = -45;
    bool flipToX = true;  ///< It is mirrored while the AI faces left.
    Ref<Blackboard> target;

private:
    NodeState RunNodeLogic(Root& root) override {
        const std::optional<Vector2> point = PointOf(target);
        if (!point) return Failure;
        const Vector2 up = GetTransform().Up().XY();
        Vector2 sight = *point - (root.position + up * yOffset);
        if (sight.LengthSquared() > radius * radius) return Failure;
        if (flipToX && root.direction < 0) sight.x = -sight.x;
        return SuccessIf(IsInCone(sight, up));
    }

    bool IsInCone(Vector2 sight, Vector2 up) const {
        // Keeps rounding from deciding about a target that is exactly on an edge.
        constexpr float margin = 0.001f;
        const float spread = Maths::DeltaAngle(negativeAngle, positiveAngle);
        const Vector2 middle = Compute::RotateVector(up, angleOffset + negativeAngle + spread / 2);
        return Angle(sight, middle) < std::abs(spread) / 2 - margin;
    }
};
DESCRIBE(FieldOfView, Conditional, FIELDS(radius, yOffset, angleOffset, positiveAngle, negativeAngle, flipToX, target));

enum class AISearchType { Radius, Distance, Territory };

/// Finds a target in a circle or a box round the AI, or in a territory.
class FindTarget final : public Conditional {
    DESCRIBED(FindTarget);

public:
    Ref<Blackboard> target;
    AISearchType findType = AISearchType::Radius;
    float radius = 0;
    bool mirror = false;  ///< The offset lies on the side that the AI faces.
    Vector2 offset;
    Vector2 distance;  ///< The size of the box; 0 leaves an axis unlimited.
    Ref<Blackboard> territory;

private:
    NodeState RunNodeLogic(Root& root) override {
        const std::optional<Vector2> point = PointOf(target);
        if (!point) return Failure;
        if (findType == AISearchType::Territory) return SuccessIf(territory && territory->Contains(*point));

        const Vector2 center =
            root.position + Vector2(mirror ? std::abs(offset.x) * root.direction : offset.x, offset.y);
        const Vector2 away = *point - center;
        if (findType == AISearchType::Radius) return SuccessIf(away.Length() < radius);
        return SuccessIf(Spans(distance.x, away.x) && Spans(distance.y, away.y));
    }

    static bool Spans(float size, float away) { return size == 0 || std::abs(away) <= size / 2; }
};
DESCRIBE(FindTarget, Conditional, FIELDS(target, findType, radius, mirror, offset, distance, territory));

/// Waits for a target to enter a territory and leave it again.
class FindTerritory final : public Conditional {
    DESCRIBED(FindTerritory);

public:
    Ref<Blackboard> target;
    Ref<Blackboard> territory;
    Event<> onFound;
    Event<> onExit;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!target || !territory) return Failure;
        if (IsFirstFrame()) found = false;
        const std::optional<Vector2> point = PointOf(target);
        if (!point || territory->Contains(*point) == found) return Running;
        found = !found;
        (found ? onFound : onExit).Raise();
        return RunningUntil(!found);
    }

    bool found = false;
};
DESCRIBE(FindTerritory, Conditional, FIELDS(target, territory, onFound, onExit));

/// Tests the world float of the nearest object that carries one.
class FindWorldFloat final : public Conditional, public Comparison<WorldFloat> {
    DESCRIBED(FindWorldFloat);

public:
    LayerMask layerMask;
    float radius = 2;

private:
    static constexpr int mostResults = 25;  ///< Colliders beyond these, in the query's order, are not looked at.

    NodeState RunNodeLogic(Root& root) override {
        const int hits = std::min(Compute::OverlapCircle(root.position, radius, layerMask), mostResults);
        // Nearest in depth too, as the transforms stand; the first of equals.
        const Vector3 own = GetTransform().Position();
        WorldFloat* nearest = nullptr;
        float least = Maths::infinity;
        for (const Ref<Collider>& each : std::span(Compute::contactResults).first(static_cast<std::size_t>(hits))) {
            WorldFloat* carried = each ? each->Owner().Find<WorldFloat>() : nullptr;
            const float distance = carried ? (each->GetTransform().Position() - own).LengthSquared() : Maths::infinity;
            if (!(distance < least)) continue;
            least = distance;
            nearest = carried;
        }
        return nearest ? Test(nearest->GetValue()) : Failure;
    }
};
DESCRIBE(FindWorldFloat, Conditional, FIELDS(layerMask, radius, logic, compareTo, compareFloat, compareVariable));

/// Waits for something to touch a trigger on the AI's object.
class FindCollider final : public Action {
    DESCRIBED(FindCollider);

public:
    LayerMask colliderLayer;

private:
    NodeState RunNodeLogic(Root&) override {
        if (IsFirstFrame()) found = false;
        return RunningUntil(found);
    }

    void WhenTriggerEntered(Collider& other) override { Note(other); }
    void WhenTriggerStayed(Collider& other) override { Note(other); }
    void Note(const Collider& other) { found |= colliderLayer.Contains(other.Owner().Layer()); }

    bool found = false;
};
DESCRIBE(FindCollider, Action, FIELDS(colliderLayer));

class GetRandomTerritoryTarget final : public Action {
    DESCRIBED(GetRandomTerritoryTarget);

public:
    Ref<Blackboard> territory;
    Ref<Blackboard> setTarget;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!territory || !setTarget) return Failure;
        setTarget->Set(territory->GetRandomTarget());
        return Success;
    }
};
DESCRIBE(GetRandomTerritoryTarget, Action, FIELDS(territory, setTarget));

}  // namespace Corvane::TaldorEngine::AI
