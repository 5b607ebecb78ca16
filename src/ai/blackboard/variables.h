/*
 * Blackboard entries that each hold one value, so that nodes can share it through the common
 * Blackboard interface. Each type overrides just the accessors that suit its value; the rest keep
 * the base's answer. Numbers and flags pass through float, positions through Vector3. Types that
 * hold something in the scene share PlacedVariable, where setting a pointer changes what is held
 * and setting a position moves it.
 */
#pragma once

#include "ai/blackboard/blackboard.h"
#include "ai/blackboard/entries.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

class BoolVariable final : public Blackboard {
    DESCRIBED(BoolVariable);

    bool value = false;

    float GetValue() const override { return value ? 1 : 0; }
    void Set(bool newValue) override { value = newValue; }
    // Above 0 counts as true: 0.5 gives true, 0 and -1 give false. What GetValue returns therefore
    // sets the same flag again.
    void Set(float newValue) override { value = newValue > 0; }
};

class FloatVariable final : public Blackboard {
    DESCRIBED(FloatVariable);

    float value = 0;

    float GetValue() const override { return value; }
    void Set(float newValue) override { value = newValue; }
};

class IntVariable final : public Blackboard {
    DESCRIBED(IntVariable);

    int value = 0;

    // A float holds whole numbers exactly only up to 16,777,216; larger values may come out
    // rounded.
    float GetValue() const override { return static_cast<float>(value); }
    // The fraction is lost here, so 2.5 does not read back as 2.5.
    void Set(float newValue) override { value = Maths::ToInt(newValue); }
};

// Overrides no accessor, so the text is reached through `value` itself.
class StringVariable final : public Blackboard {
    DESCRIBED(StringVariable);

    std::string value;
};

class ColorVariable final : public Blackboard {
    DESCRIBED(ColorVariable);

    Color value;

    Color GetColor() const override { return value; }
    void SetColor(Color newValue) override { value = newValue; }
};

class QuaternionVariable final : public Blackboard {
    DESCRIBED(QuaternionVariable);

    Quaternion value;

    Quaternion GetQuaternion() const override { return value; }
    void SetQuaternion(Quaternion newValue) override { value = newValue; }
};

class ObjectVariable final : public Blackboard {
    DESCRIBED(ObjectVariable);

    Ref<Object> value;

    Object* GetObject() const override { return value; }
    void SetObject(Object* newValue) override { value = newValue; }
};

// Has a getter but overrides no setter: another tree is chosen by assigning `value`.
class TreeVariable final : public Blackboard {
    DESCRIBED(TreeVariable);

    Ref<AITree> value;

    AITree* GetTree() const override { return value; }
};

class AIFSMVariable final : public Blackboard {
    DESCRIBED(AIFSMVariable);

    Ref<AIFSM> value;

    AIFSM* GetAIFSM() const override { return value; }
};

class Vector2Variable final : public Blackboard {
    DESCRIBED(Vector2Variable);

    Vector2 value;

    Vector2 GetTarget(int = 0) override { return value; }
    Vector3 GetVector() const override { return value; }
    // The z is dropped for good, whereas Vector3Variable keeps it for GetVector and leaves it out
    // only in GetTarget.
    void Set(Vector3 newValue) override { value = newValue.XY(); }
};

class Vector3Variable final : public Blackboard {
    DESCRIBED(Vector3Variable);

    Vector3 value;

    Vector2 GetTarget(int = 0) override { return value.XY(); }
    Vector3 GetVector() const override { return value; }
    void Set(Vector3 newValue) override { value = newValue; }
};

/// Holds something that stands in the scene. Setting a position moves it; without it, the target is the AI itself.
template <class T>
class PlacedVariable : public Blackboard {
public:
    Ref<T> value;

    Vector2 GetTarget(int = 0) override { return Entries::PlaceOf(value).value_or(OwnPosition()); }
    // Because of `override`, T must be a type for which Blackboard declares a virtual Set(T*); any
    // other does not compile.
    void Set(T* newValue) override { value = newValue; }
    void Set(Vector3 position) override { Entries::MoveTo(Entries::TransformOf(value.Get()), position); }
};

class TransformVariable final : public PlacedVariable<Transform> {
    DESCRIBED(TransformVariable);

    Transform* GetTransform() override { return value; }
};

// Does not override GetTransform, unlike its two siblings; callers go through GetSceneObject.
class SceneObjectVariable final : public PlacedVariable<SceneObject> {
    DESCRIBED(SceneObjectVariable);

    SceneObject* GetSceneObject() const override { return value; }
};

class Collider2DVariable final : public PlacedVariable<Collider> {
    DESCRIBED(Collider2DVariable);

    Transform* GetTransform() override { return Entries::TransformOf(value.Get()); }
};

class RaycastHit2DVariable final : public Blackboard {
    DESCRIBED(RaycastHit2DVariable);

    Hit raycastHit2D;

    // Looks up the transform that was hit, not the point of contact. With no place to give, it
    // answers the world's origin, where PlacedVariable would give the AI's own position.
    Vector2 GetTarget(int = 0) override { return Entries::PlaceOf(raycastHit2D.transform).value_or(Vector2::zero); }
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
