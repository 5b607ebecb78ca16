#pragma once

#include "platform/physics/broad_phase.h"
#include "platform/physics/contact_filter.h"
#include "platform/physics/geometry/shape.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class RigidBody;

/// A shape that follows its object, for queries to find, triggers to feel and rigid bodies to collide with.
class Collider : public Component {
    DESCRIBED(Collider);

public:
    /// The mover stops a hair short of walls, and positions round; neither should break a touch.
    static constexpr float touchGap = 0.002f;

    Ref<PhysicsMaterial> material;
    bool usedByEffector = false;   ///< Stored for level tools; the physics has no effectors.
    bool usedByComposite = false;  ///< Stored for level tools; colliders are never merged.

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { Change(offset, value); }
    /// A trigger stops no rigid body, and reports the colliders that touch it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }

    /// The nearest rigid body on this object or above it, while both are switched on.
    RigidBody* AttachedBody() const { return body; }

    /// These three are valid while the collider is switched off, too.
    const Shape& GetShape() {
        if (isShapeStale || !IsRegistered()) RebuildShape();
        return shape;
    }
    Bounds WorldBounds();
    bool Contains(Vector2 point);

    /// Whether it is enabled, active and not degenerate: only then can anything find it.
    bool IsPresent() { return IsRegistered() && !GetShape().IsEmpty(); }
    /// Colliders touch when they overlap or rest against each other, triggers included.
    bool IsTouching(Collider& other);
    bool IsTouchingLayers(LayerMask layers);

    /// For enabled colliders.
    bool Passes(ContactFilter filter) const;
    /// Counts up as colliders are enabled. It gives results an order that is the same in every run.
    uint64_t Serial() const { return serial; }
    /// Differs after anything about the collider may have changed.
    uint32_t Revision() const { return revision; }

protected:
    virtual void BuildShape(Shape& result, const Placement& placement) const = 0;

    void WhenLoaded() override { MarkChanged(); }
    void MarkChanged();
    template <class T>
    void Change(T& member, T value) {
        member = std::move(value);
        MarkChanged();
    }

private:
    friend class ColliderSpace;
    friend class RigidBody;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override { MarkChanged(); }
    void WhenLayerChanged() override;
    void WhenReparented() override { FindBody(); }

    bool IsRegistered() const { return isRegistered; }
    void RebuildShape();
    void FindBody();

    Vector2 offset;
    bool isTrigger = false;

    uint8_t layer = 0;  ///< The object's, kept here to spare each query a trip to another part of memory.
    bool isRegistered = false;
    bool isShapeStale = true;
    bool awaitsSync = false;
    bool awaitsStep = false;
    bool wasReportedDegenerate = false;
    Shape shape;
    RigidBody* body = nullptr;
    BroadPhase::Entry entry;
    uint32_t revision = 0;
    uint64_t serial = 0;
};

}  // namespace Platform
