/*
 * Keeps a tree of local poses and works out world poses only when they are read. World setters
 * convert their value through the parent and end in the local setters, which store it and call
 * MarkMoved. That marks the subtree stale, and the next World() call rebuilds the cache from the
 * parent's. SetParent relinks the tree first, then restores the pose, and runs the hierarchy hooks
 * last.
 */
#include "platform/scene/transform.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

// Works axis by axis: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

/// The turn as it looks through a parent of this scale: a mirror reverses it. Its own inverse.
Quaternion Mirrored(Quaternion turn, Vector3 parentScale) {
    // A parent scale of (-1, 1, 1) keeps turn.x and negates turn.y and turn.z; two negative axes
    // leave the turn about the third as it was.
    const Vector3 sign{Maths::Sign(parentScale.x), Maths::Sign(parentScale.y), Maths::Sign(parentScale.z)};
    return {turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y, turn.w};
}

/// Exact, unlike ==: the smallest move must still count.
bool Identical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Identical(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

void AnnounceChildrenChanged(Transform* parent) {
    if (parent) parent->Owner().Send([](Component& component) { component.WhenChildrenChanged(); });
}

}  // namespace

// As a field, "position" is the local value; as a property of the same name it is the world one.
DESCRIBE(Transform, Component, FIELDS(position, rotation, scale), PROPERTY(position, Position, SetPosition),
         PROPERTY(rotation, Rotation, SetRotation), PROPERTY(eulerAngles, Euler, SetEuler),
         PROPERTY(localPosition, LocalPosition, SetLocalPosition),
         PROPERTY(localRotation, LocalRotation, SetLocalRotation),
         PROPERTY(localEulerAngles, LocalEuler, SetLocalEuler), PROPERTY(localScale, LocalScale, SetLocalScale),
         PROPERTY(scale, LocalScale, SetLocalScale), METHODS(Move, Rotate, SetSiblingIndex));

void Transform::SetLocalPosition(Vector3 value) {
    // The exchange stores the value and hands back the old one, so setting an equal value marks
    // nothing and wakes no WhenMoved.
    if (!Identical(std::exchange(position, value), value)) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (!Identical(std::exchange(rotation, value), value)) MarkMoved();
}

void Transform::SetLocalScale(Vector3 value) {
    if (!Identical(std::exchange(scale, value), value)) MarkMoved();
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Transform::SetRotation(Quaternion value) {
    // Solves the rotation formula in RefreshWorld for the local turn, which works because Mirrored
    // undoes itself.
    SetLocalRotation(parent ? Mirrored(parent->Rotation().Inverse() * value, parent->WorldScale()) : value);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The outermost ancestor is undone first. With a parent at x = 10 of scale 2 and this at x =
    // 3, unturned and unscaled, 20 becomes 5, then 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return DivideOrZero(rotation.Inverse() * (inParent - position), scale);
}

void Transform::RotateAround(Vector3 pivot, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(pivot + turn * (Position() - pivot));
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetRotation((turn * Rotation()).Normalized());
}

void Transform::RefreshWorld() const {
    world = {Matrix::FromPose(position, rotation, scale), rotation, scale};
    if (parent) {
        // This may refresh the whole chain above, so a fresh pose never rests on a stale parent.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * Mirrored(rotation, above.scale), above.scale * scale};
    }
    isStale = false;
}

void Transform::MarkMoved() {
    // Already stale means the descendants are too, so the walk can stop. WhenMoved therefore runs
    // once until the world pose is read again.
    if (std::exchange(isStale, true)) return;
    for (Transform* child : children) child->MarkMoved();
    if (!isWatched) return;
    for (Component* component : Owner().Components()) {
        if (component->Overrides(Hook::Moved)) component->WhenMoved();
    }
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent || Owner().dying || (newParent && !newParent->IsAlive())) return;
    // A cycle would make the recursive walks through parents and children endless.
    if (newParent && newParent->IsWithin(*this)) {
        return Log::Warning("{}: cannot become a child of {}", Owner().Path(), newParent->Owner().Path());
    }

    // A copy, since World() returns a reference to the cache that later refreshes overwrite.
    const WorldPose before = World();
    Transform* const oldParent = parent;
    Owner().persistent = LifeCycle::IsPersistent(Owner());
    Unlink();
    if (newParent) {
        newParent->AttachChild(*this);
    } else {
        LifeCycle::AddRoot(Owner());
    }
    // A new root has not been through AttachChild, which marks the other case.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(before.matrix.Column(3));
        SetRotation(before.rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->WorldScale()) : before.scale);
    }

    WhenGivenParent(keep);
    AnnounceChildrenChanged(oldParent);
    AnnounceChildrenChanged(newParent);
    Owner().VisitTree(Inactive::Include, [](SceneObject& object) {
        object.Send([](Component& component) { component.WhenReparented(); });
        return true;
    });
    LifeCycle::RefreshActive(Owner());
}

void Transform::AttachChild(Transform& child) {
    // Nothing here takes the child out of an older list, so SetParent calls Unlink first.
    child.parent = this;
    children.push_back(&child);
    child.MarkMoved();
}

void Transform::Unlink() {
    // A detached object is in no list, yet Siblings() would return the roots for it.
    if (parent || Owner().isSceneRoot) {
        std::vector<Transform*>& siblings = Siblings();
        // base() points one past the match, hence the - 1; the object must be in the list.
        // Siblings() reads parent, so parent is cleared only afterwards.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    parent = nullptr;
    Owner().isSceneRoot = false;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Transform* Transform::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(children, [&](Transform* each) { return each->Owner().GetName() == name; });
    return found == children.end() ? nullptr : *found;
}

std::vector<Transform*>& Transform::Siblings() const { return parent ? parent->children : LifeCycle::Roots(); }

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    const auto found = std::ranges::find(siblings, this);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts among the others, as this one is already out: moving A to 5 in {A, B, C}
    // clamps to 2 and gives {B, C, A}.
    siblings.insert(siblings.begin() + Maths::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    AnnounceChildrenChanged(parent);
}

}  // namespace Platform
