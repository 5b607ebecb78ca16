#pragma once

#include "ai/tree/node.h"
#include "platform/physics/prelude.h"

namespace Corvane::TaldorEngine {
class Gravity;
class WorldCollision;
struct AnimationSignals;
}  // namespace Corvane::TaldorEngine

namespace Corvane::TaldorEngine::AI {

class AIFSM;
class AITree;

enum class BlackboardType { Target, Territory, Variable };

/// A piece of an AI's data: a target, a territory or a variable. Each kind answers the questions that fit it and
/// leaves the rest at their defaults, so a node that goes to "the target" works with any of them.
class Blackboard : public Component {
    DESCRIBED(Blackboard);

public:
    // Stored for level tools.
    std::string dataName;
    BlackboardType blackboardType = BlackboardType::Target;

    bool hasNoTargets = false;  ///< The last query found nothing, and gave a stand-in. See PointOf.

    // Places.
    virtual Vector2 GetTarget(int /*index*/ = 0) { return {}; }
    virtual Vector2 GetOffset() const { return {}; }
    virtual bool Contains(Vector2 /*position*/) const { return false; }
    virtual bool OnASurface() const { return false; }
    virtual float CellSize() const { return 1; }

    // Values.
    /// The transform that it stands for. This hides the component's own, which is OwnTransform.
    virtual Transform* GetTransform() { return nullptr; }
    virtual SceneObject* GetSceneObject() const { return nullptr; }
    virtual float GetValue() const { return 0; }
    virtual Vector3 GetVector() const { return {}; }
    virtual Object* GetObject() const { return nullptr; }
    virtual Quaternion GetQuaternion() const { return Quaternion::identity; }
    virtual Color GetColor() const { return {1, 0, 1, 1}; }
    virtual AITree* GetTree() const { return nullptr; }
    virtual AIFSM* GetAIFSM() const { return nullptr; }

    virtual void Set(Transform*) {}
    virtual void Set(Collider*) {}
    virtual void Set(SceneObject*) {}
    virtual void Set(Vector2 value) { Set(Vector3(value)); }
    virtual void Set(Vector3) {}
    virtual void Set(float) {}
    virtual void Set(bool) {}
    virtual void SetObject(Object*) {}
    virtual void SetQuaternion(Quaternion) {}
    virtual void SetColor(Color) {}

    // Lists. Entries that have been destroyed still count.
    virtual int ListCount() const { return 0; }
    virtual Vector2 GetNearestTarget(Vector2 /*position*/) { return {}; }
    virtual Transform* GetNearestTransformTarget(Vector2 /*position*/) { return nullptr; }
    virtual SceneObject* GetNearestSceneObjectTarget(Vector2 /*position*/) { return nullptr; }
    virtual Vector2 GetRandomTarget() { return {}; }
    virtual Transform* GetRandomTransformTarget() { return nullptr; }
    virtual SceneObject* GetRandomSceneObjectTarget() { return nullptr; }

    virtual bool AddToList(SceneObject*) { return false; }
    virtual bool AddToList(Transform*) { return false; }
    virtual bool AddToList(Vector3) { return false; }
    virtual bool RemoveFromList(SceneObject*) { return false; }
    virtual bool RemoveFromList(Transform*) { return false; }
    virtual bool RemoveFromList(Vector3) { return false; }

    // Routes.
    /// For a `mover` that has arrived: moves its place on the route on. Success at the route's end, else Running.
    virtual NodeState NextTarget(Vector3& /*target*/, bool& /*reversing*/, int& /*index*/, Transform& /*mover*/) {
        return NodeState::Success;
    }
    /// Forgets a random choice.
    virtual void ResetIndex() {}
    /// Starts a path follower over.
    virtual void ResetState(Ref<WorldCollision>, Ref<Gravity>, Ref<AnimationSignals>, Vector2 /*target*/) {}

protected:
    Transform& OwnTransform() const { return Component::GetTransform(); }
    Vector2 OwnPosition() const { return OwnTransform().PositionXY(); }
};

/// Where the target is; empty if it is missing or has nothing to offer.
inline std::optional<Vector2> PointOf(Blackboard* target, int index = 0) {
    if (!target) return std::nullopt;
    const Vector2 point = target->GetTarget(index);
    return target->hasNoTargets ? std::nullopt : std::optional(point);
}

}  // namespace Corvane::TaldorEngine::AI
