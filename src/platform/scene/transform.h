#pragma once

#include <span>

#include "platform/maths/matrix.h"
#include "platform/scene/component.h"

namespace Platform {

/// Which pose a re-parented object keeps.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Names without "Local" are in world space; angles are degrees.
class Transform : public Component {
    DESCRIBED(Transform);

public:
    Vector3 LocalPosition() const { return position; }
    Quaternion LocalRotation() const { return rotation; }
    Vector3 LocalEuler() const { return rotation.Euler(); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return World().matrix.Column(3); }
    Vector2 PositionXY() const { return Position().XY(); }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 Euler() const { return Rotation().Euler(); }
    /// The product of the scales down to here; it cannot express the skew of a turned child of an uneven parent.
    Vector3 WorldScale() const { return World().scale; }
    const Matrix& LocalToWorld() const { return World().matrix; }
    /// A Vector2 passed here puts the object at depth 0; SetPositionXY keeps the depth.
    void SetPosition(Vector3 value);
    void SetPositionXY(Vector2 value) { SetPosition({value, Position().z}); }
    void SetRotation(Quaternion value);
    void SetEuler(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }

    Vector3 Right() const { return TransformDirection(Vector3::right); }
    Vector3 Up() const { return TransformDirection(Vector3::up); }
    Vector3 Forward() const { return TransformDirection(Vector3::forward); }

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    /// An axis of zero scale gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Directions are turned, but neither moved nor scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    /// Moves along the world's axes.
    void Move(Vector3 offset) { SetPosition(Position() + offset); }
    /// Moves along its own axes, ignoring scale.
    void Translate(Vector3 offset) { Move(TransformDirection(offset)); }
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation((rotation * Quaternion::FromEuler(degrees)).Normalized()); }
    void RotateAround(Vector3 pivot, Vector3 axis, float degrees);

    Transform* Parent() const { return parent; }
    /// Null makes it a root of the scene. A parent inside its own subtree is refused with a warning. An object
    /// that is being destroyed stays where it is.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

    /// Changing the hierarchy invalidates the span.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    Transform& Child(int index) const { return *children.at(index); }
    /// The first direct child of that name, or null.
    Transform* FindChild(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    /// Appends a detached root, running no hook; for the loader and the cloner.
    void AttachChild(Transform& child);

protected:
    void WhenLoaded() override { MarkMoved(); }
    /// For a subclass whose pose depends on its parent; runs before any component hears of the change.
    virtual void WhenGivenParent(Keep) {}

private:
    friend class LifeCycle;
    friend class SceneObject;

    struct WorldPose {
        Matrix matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    const WorldPose& World() const {
        if (isStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    std::vector<Transform*>& Siblings() const;
    void Unlink();

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable WorldPose world;
    mutable bool isStale = true;  ///< When set, it is set in all descendants too.
    bool isWatched = false;       ///< Some component here overrides WhenMoved.
};

}  // namespace Platform
