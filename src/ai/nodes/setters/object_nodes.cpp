/*
 * Behaviour tree actions that write to scene objects and the tree's root: pose, parent, sprite,
 * box and velocity. All but the transform blend finish in the run that starts them; the blend
 * keeps a start value and a counter between frames. Some act on the transform a blackboard gives
 * and fail without one, others on their own object. DESCRIBE lists the settings and leaves out
 * what a node keeps for itself.
 */
#include "ai/blackboard/blackboard.h"
#include "ai/tree/root.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine::AI {

enum class TransformType { Position, Rotate, Scale };
enum class TransformPositionType { Vector, Transform, Target };

/// Sets or blends the local position, angles or scale of a blackboard's transform.
class SetTransform final : public Action {
    DESCRIBED(SetTransform);

public:
    Ref<Blackboard> targetTransform;
    TransformType type = TransformType::Position;
    Vector3 value;
    float time = 0.1f;  ///< Seconds, with `lerp`.
    bool lerp = false;
    /// A position can follow one of the two below, whose world position is then written as the local one.
    TransformPositionType positionType = TransformPositionType::Vector;
    Ref<Transform> positionTransform;
    Ref<Blackboard> positionTarget;

private:
    NodeState RunNodeLogic(Root&) override {
        Transform* subject = targetTransform ? targetTransform->GetTransform() : nullptr;
        if (!subject) return Failure;
        if (IsFirstFrame()) {
            counter = 0;
            startValue = Read(*subject);
        }
        // Read again in each frame, so a blend heads for where the source is now, not where it was
        // at the start.
        if (type == TransformType::Position) FollowSource();
        counter += Root::deltaTime;
        const bool arrived = !lerp || counter >= time;
        // The last write is `value` itself, so the blend can't overshoot, and a `time` of 0 never
        // reaches the division. With `time` 0.1 and frames of 0.04 s the counter goes 0.04, 0.08,
        // 0.12: 40% of the way, 80%, then `value`.
        Write(*subject, arrived ? value : Lerp(startValue, value, counter / time));
        return RunningUntil(arrived);
    }

    // Copies the source into `value` itself; with the chosen source unset, `value` stays as it
    // was.
    void FollowSource() {
        if (positionType == TransformPositionType::Transform && positionTransform)
            value = positionTransform->Position();
        if (positionType == TransformPositionType::Target && positionTarget) value = positionTarget->GetTarget();
    }

    Vector3 Read(const Transform& subject) const {
        if (type == TransformType::Position) return subject.LocalPosition();
        return type == TransformType::Rotate ? subject.LocalEuler() : subject.LocalScale();
    }

    // Must pick the same part as `Read`, or a blend would start from one part and write another.
    void Write(Transform& subject, Vector3 current) const {
        if (type == TransformType::Position) return subject.SetLocalPosition(current);
        type == TransformType::Rotate ? subject.SetLocalEuler(current) : subject.SetLocalScale(current);
    }

    float counter = 0;
    Vector3 startValue;
};
DESCRIBE(SetTransform, Action,
         FIELDS(targetTransform, type, value, time, lerp, positionType, positionTransform, positionTarget));

/// Sets one part of its own object's pose.
template <void (Transform::*setter)(Vector3)>
class SetOwn : public Action {
public:
    Vector3 value;

private:
    // The setter is a template argument, so a subclass adds only its name and the key for `value`.
    NodeState RunNodeLogic(Root&) final {
        (GetTransform().*setter)(value);
        return NodeState::Success;
    }
};

// Unlike the angle and scale below, this writes the world position, not the one relative to the
// parent.
class SetPosition final : public SetOwn<&Transform::SetPosition> {
    DESCRIBED(SetPosition);
};
DESCRIBE(SetPosition, Action, FIELD_AS("position", value));

class SetAngle final : public SetOwn<&Transform::SetLocalEuler> {
    DESCRIBED(SetAngle);
};
DESCRIBE(SetAngle, Action, FIELD_AS("angle", value));

class SetScale final : public SetOwn<&Transform::SetLocalScale> {
    DESCRIBED(SetScale);
};
DESCRIBE(SetScale, Action, FIELD_AS("scale", value));

class SetVelocityToZero final : public Action {
    DESCRIBED(SetVelocityToZero);

private:
    NodeState RunNodeLogic(Root& root) override {
        root.velocity = Vector2::zero;
        return Success;
    }
};
DESCRIBE(SetVelocityToZero, Action);

enum class SetAsChildType { SetAsChild, RemoveAsChild };

class SetAsChild final : public Action {
    DESCRIBED(SetAsChild);

public:
    SetAsChildType type = SetAsChildType::SetAsChild;
    Ref<Blackboard> child;
    Vector3 localPosition;
    bool setLocalPosition = false;

private:
    NodeState RunNodeLogic(Root&) override {
        Transform* subject = child ? child->GetTransform() : nullptr;
        if (!subject) return Failure;
        const bool adopts = type == SetAsChildType::SetAsChild;
        // Removal passes no parent at all, whoever the present parent is.
        subject->SetParent(adopts ? &GetTransform() : nullptr);
        // Comes after the parent is set, since a local position is measured from the parent in
        // force.
        if (adopts && setLocalPosition) subject->SetLocalPosition(localPosition);
        return Success;
    }
};
DESCRIBE(SetAsChild, Action, FIELDS(type, child, localPosition, setLocalPosition));

class SetSprite final : public Action {
    DESCRIBED(SetSprite);

public:
    Ref<Platform::Sprite> sprite;
    Ref<Platform::SpriteRenderer> spriteRenderer;  ///< Empty for its own object's.

private:
    NodeState RunNodeLogic(Root&) override {
        // With no renderer to be found the node still succeeds, unlike the box resize below, which
        // fails.
        if (OwnIfEmpty(spriteRenderer)) spriteRenderer->SetSprite(sprite);
        return Success;
    }
};
DESCRIBE(SetSprite, Action, FIELDS(sprite, spriteRenderer));

/// Resizes its own object's box. Each run also lifts the object by a hair, clear of the ground.
class BoxCollider2DSize final : public Action {
    DESCRIBED(BoxCollider2DSize);

public:
    Vector2 offset;
    Vector2 size;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!OwnIfEmpty(box)) return Failure;
        box->SetOffset(offset);
        box->SetSize(size);
        // Relative to where the object stands, so ten runs add up to 0.01.
        GetTransform().Translate(Vector3::up * 0.001f);
        return Success;
    }

    Ref<BoxCollider> box;
};
DESCRIBE(BoxCollider2DSize, Action, FIELDS(offset, size));

}  // namespace Corvane::TaldorEngine::AI
