/*
 * Asks the physics for casts and overlaps and passes what they find from node to node through
 * static results in Root. A derived query supplies Search, which binds its geometry into a call
 * and gives that to Cast or Overlap; these choose the single or the list form and store the
 * finding. LayerResult and Nearest2DResults read those results, so they must run after the query
 * they refer to and before another one overwrites them. TouchingLayers stays apart and answers
 * from its collider alone.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/blackboard/entries.h"
#include "ai/tree/root.h"
#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::AI {

/// Only a single hit can be a trigger.
enum class CastType { SingleHit, AllHit };
enum class RayDirection { SpecificDirection, CharacterDirection };

/// Succeeds if the physics finds something from `origin`, and leaves that in the shared results of Root.
class PhysicsQuery : public Conditional {
    DESCRIBED(PhysicsQuery);

public:
    LayerMask layer;
    Ref<Blackboard> origin;
    CastType searchFor = CastType::SingleHit;

protected:
    // `query` forwards its arguments, a filter and perhaps a list to fill, to a function of the physics.

    /// A single cast that starts inside a collider does not count, and one from an origin without targets leaves the
    /// shared hit as it was.
    bool Cast(auto query) const {
        // The list form succeeds on a count above 0 and leaves its finds in Root::rayResults. It
        // does not set Root::raycastHit2D, so LayerResult does not see them.
        if (searchFor == CastType::AllHit) return query(SharedFilter(), Root::rayResults) > 0;
        const Hit hit = query(layer);
        if (Compute::Valid(hit) && !origin->hasNoTargets) Root::raycastHit2D = hit;
        return Compute::Valid(hit);
    }

    bool Overlap(auto query) const {
        if (searchFor == CastType::AllHit) return query(SharedFilter(), Root::colliderResults) > 0;
        Collider* found = query(layer);
        // A search without a find keeps the collider of an earlier one in the shared result.
        if (found) Root::collider2DRef = found;
        return found;
    }

private:
    virtual bool Search(Vector2 from, const Root& root) = 0;

    NodeState RunNodeLogic(Root& root) final {
        // The order matters: hasNoTargets is read after GetTarget has run for this step, so a
        // change which that call makes to the flag still counts.
        return SuccessIf(origin && Search(origin->GetTarget(), root) && !origin->hasNoTargets);
    }

    ContactFilter SharedFilter() const {
        // Root::filter2D is shared between nodes, so the mask has to be set right before it is
        // read; otherwise the query would use the layers of an earlier node.
        Root::SetLayerMask(layer);
        return Root::filter2D;
    }
};
DESCRIBE(PhysicsQuery, Conditional, FIELDS(layer, origin, searchFor));

class DirectedCast : public PhysicsQuery {
    DESCRIBED(DirectedCast);

public:
    RayDirection directionType = RayDirection::SpecificDirection;
    Vector2 direction;
    float length = 1;

protected:
    Vector2 Heading(const Root& root) const {
        // CharacterDirection ignores `direction`: with root.direction at -1 the cast goes along
        // (-1, 0), to the left.
        return directionType == RayDirection::CharacterDirection ? Vector2::right * root.direction : direction;
    }
};
DESCRIBE(DirectedCast, PhysicsQuery, FIELDS(directionType, direction, length));

class RayCast final : public DirectedCast {
    DESCRIBED(RayCast);

private:
    bool Search(Vector2 from, const Root& root) override {
        // `rest` is either the layer alone, or the filter and the list, so the same lambda reaches
        // both overloads of CastRay: one returns a Hit, the other a count.
        return Cast([&](auto&&... rest) { return Physics::CastRay(from, Heading(root), length, rest...); });
    }
};
DESCRIBE(RayCast, DirectedCast);

class CircleCast final : public DirectedCast {
    DESCRIBED(CircleCast);

public:
    float radius = 1;

private:
    bool Search(Vector2 from, const Root& root) override {
        return Cast([&](auto&&... rest) { return Physics::CastCircle(from, radius, Heading(root), length, rest...); });
    }
};
DESCRIBE(CircleCast, DirectedCast, FIELDS(radius));

class LineCast final : public PhysicsQuery {
    DESCRIBED(LineCast);

public:
    Ref<Blackboard> target;

private:
    bool Search(Vector2 from, const Root&) override {
        const std::optional<Vector2> to = PointOf(target);
        // Without a target point no cast is made; the node fails and the shared results stay as
        // they were.
        return to && Cast([&](auto&&... rest) { return Physics::CastLine(from, *to, rest...); });
    }
};
DESCRIBE(LineCast, PhysicsQuery, FIELDS(target));

class OverlapBox final : public PhysicsQuery {
    DESCRIBED(OverlapBox);

public:
    Vector2 size;
    float angle = 0;

private:
    bool Search(Vector2 center, const Root&) override {
        return Overlap([&](auto&&... rest) { return Physics::OverlapBox(center, size, angle, rest...); });
    }
};
DESCRIBE(OverlapBox, PhysicsQuery, FIELDS(size, angle));

class OverlapCircle final : public PhysicsQuery {
    DESCRIBED(OverlapCircle);

public:
    float radius = 0;

private:
    bool Search(Vector2 center, const Root&) override {
        return Overlap([&](auto&&... rest) { return Physics::OverlapCircle(center, radius, rest...); });
    }
};
DESCRIBE(OverlapCircle, PhysicsQuery, FIELDS(radius));

class OverlapPoint final : public PhysicsQuery {
    DESCRIBED(OverlapPoint);

private:
    bool Search(Vector2 point, const Root&) override {
        return Overlap([&](auto&&... rest) { return Physics::OverlapPoint(point, rest...); });
    }
};
DESCRIBE(OverlapPoint, PhysicsQuery);

/// Lists all that overlaps a collider in the shared results.
class OverlapCollider final : public Conditional {
    DESCRIBED(OverlapCollider);

public:
    LayerMask layer;
    Ref<Collider> collider2DRef;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!collider2DRef) return Failure;
        // The same shared filter as in PhysicsQuery: first the mask, then the query.
        Root::SetLayerMask(layer);
        return SuccessIf(Physics::OverlapCollider(*collider2DRef, Root::filter2D, Root::colliderResults) > 0);
    }
};
DESCRIBE(OverlapCollider, Conditional, FIELDS(layer, collider2DRef));

class TouchingLayers final : public Conditional {
    DESCRIBED(TouchingLayers);

public:
    LayerMask layer;
    Ref<Collider> collider2DRef;

private:
    NodeState RunNodeLogic(Root&) override {
        return SuccessIf(collider2DRef && collider2DRef->IsTouchingLayers(layer));
    }
};
DESCRIBE(TouchingLayers, Conditional, FIELDS(layer, collider2DRef));

/// Tests the layer of what the last single cast hit.
class LayerResult final : public Conditional {
    DESCRIBED(LayerResult);

public:
    LayerMask layer;

private:
    NodeState RunNodeLogic(Root&) override {
        // Without a transform in the shared hit the test fails. A cast that finds nothing does not
        // clear that hit, so it may come from an earlier step.
        const Transform* hit = Root::raycastHit2D.transform;
        return SuccessIf(hit && layer.Contains(hit->Owner().Layer()));
    }
};
DESCRIBE(LayerResult, Conditional, FIELDS(layer));

enum class SetResultAs { Transform, Collider2D, SceneObject, Vector2, Vector3 };
enum class ResultsIs { List2DResults, Single2DResult };

/// Hands the nearest collider of the last overlap query to a blackboard.
class Nearest2DResults final : public Action {
    DESCRIBED(Nearest2DResults);

public:
    Ref<Blackboard> setTarget;
    SetResultAs setTargetAs = SetResultAs::Transform;
    ResultsIs check = ResultsIs::List2DResults;

private:
    NodeState RunNodeLogic(Root& root) override {
        // Single2DResult takes the one stored collider without comparing distances. The list form
        // measures from root.position, and no nearest collider becomes null.
        Collider* found = check == ResultsIs::Single2DResult
                              ? Root::collider2DRef
                              : Entries::Nearest(Root::colliderResults, root.position).value_or(nullptr);
        // Nothing is stored on failure, so the blackboard keeps its former target.
        if (!setTarget || !found) return Failure;
        Store(*found);
        return Success;
    }

    void Store(Collider& found) const {
        // The type of the argument picks the overload of Set. Vector2 gives the position without
        // its depth, Vector3 with it.
        switch (setTargetAs) {
            case SetResultAs::Transform: return setTarget->Set(&found.GetTransform());
            case SetResultAs::Collider2D: return setTarget->Set(&found);
            case SetResultAs::SceneObject: return setTarget->Set(&found.Owner());
            case SetResultAs::Vector2: return setTarget->Set(found.GetTransform().PositionXY());
            case SetResultAs::Vector3: return setTarget->Set(found.GetTransform().Position());
        }
    }
};
DESCRIBE(Nearest2DResults, Action, FIELDS(setTarget, setTargetAs, check));

}  // namespace Corvane::TaldorEngine::AI
