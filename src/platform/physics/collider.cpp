/*
 * Keeps a collider's world shape, cached layer and rigid body in step with its object. A change
 * only marks the shape stale and notes the collider; the next GetShape rebuilds it, so code that
 * reads the member directly must call GetShape or IsPresent first. Enabling registers the collider
 * before it looks for a body, and disabling unregisters it before the body is released.
 */
#include "platform/physics/collider.h"

#include "platform/base/log.h"
#include "platform/physics/bodies/rigid_body.h"
#include "platform/physics/bodies/solver.h"
#include "platform/physics/collider_space.h"
#include "platform/physics/geometry/overlap.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/trigger_pairs.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

/// The solver keeps resting bodies about this far apart.
constexpr float restingGap = 0.025f;

bool IsDynamic(const Collider& collider) {
    return collider.AttachedBody() && collider.AttachedBody()->BodyType() == RigidBody::Type::Dynamic;
}

}  // namespace

// Colliders wake early, so that the level can be queried from any other component's first hook, in a bake too.
DESCRIBE(Collider, Component, FIELDS(offset, isTrigger, material, usedByEffector, usedByComposite),
         PROPERTY(offset, Offset, SetOffset), PROPERTY(isTrigger, IsTrigger, SetTrigger), PRIORITY(-5),
         RUNS_IN_EDIT_MODE);

Bounds Collider::WorldBounds() {
    const Vector3 center = GetTransform().TransformPoint(offset);
    if (GetShape().IsEmpty()) return {center, {}};
    return Bounds::FromCorners({shape.GetExtent().min, center.z}, {shape.GetExtent().max, center.z});
}

bool Collider::Contains(Vector2 point) { return Platform::Contains(GetShape(), point); }

bool Collider::IsTouching(Collider& other) {
    if (&other == this || !IsPresent() || !other.IsPresent()) return false;
    // The solver holds two solids apart when at least one is dynamic, so a crate resting 0.02
    // above the floor touches it, while a trigger has to come within 0.002.
    const bool areKeptApart = !isTrigger && !other.isTrigger && (IsDynamic(*this) || IsDynamic(other));
    return Overlap(shape, other.shape, areKeptApart ? restingGap : touchGap);
}

bool Collider::IsTouchingLayers(LayerMask layers) {
    const auto touches = [&](Collider* other) {
        return other->Passes(ContactFilter::WithTriggers(layers)) && IsTouching(*other);
    };
    // The search is grown by the wider of the two gaps that IsTouching may use, so it misses no
    // touch. It may return this collider too, which IsTouching rejects.
    return IsPresent() && std::ranges::any_of(ColliderSpace::Get().Near(shape.GetExtent().Grown(restingGap)), touches);
}

bool Collider::Passes(ContactFilter filter) const {
    if (!filter.layers.Contains(layer)) return false;
    if (!isTrigger || filter.triggers == ContactFilter::Triggers::Include) return true;
    return filter.triggers == ContactFilter::Triggers::AsInSettings && PhysicsSettings::Get().queriesHitTriggers;
}

void Collider::MarkChanged() {
    isShapeStale = true;
    ++revision;
    if (isRegistered) ColliderSpace::Get().NoteChange(*this);
}

void Collider::WhenLayerChanged() {
    layer = static_cast<uint8_t>(Owner().Layer());
    MarkChanged();
}

void Collider::WhenEnabled() {
    WhenLayerChanged();
    ColliderSpace::Get().Add(*this);
    FindBody();
}

void Collider::WhenDisabled() {
    ColliderSpace::Get().Remove(*this);
    // FindBody tells the solver only when the body changes, so a collider without one has to be
    // forgotten here.
    Solver::Get().Forget(*this);
    FindBody();
    TriggerPairs::Get().Forget(*this);
}

void Collider::RebuildShape() {
    isShapeStale = false;
    BuildShape(shape, Placement::FromMatrix(GetTransform().LocalToWorld(), offset));
    if (shape.HasSubstance()) return;
    // An empty shape makes IsPresent false, which keeps the collider out of the broad phase.
    shape.Clear();
    // The flag is spent only while registered, so a query on a disabled collider does not use up
    // the single warning.
    if (isRegistered && !std::exchange(wasReportedDegenerate, true)) {
        Log::Warning("{}: the collider has no size, or a point that is not in the world", Owner().Path());
    }
}

void Collider::FindBody() {
    RigidBody* const found = isRegistered ? RigidBody::Carrying(GetTransform()) : nullptr;
    if (found != body) {
        Solver::Get().Forget(*this);
        if (body) body->Release(*this);
        if (found) found->Adopt(*this);
        body = found;
    }
    MarkChanged();
}

}  // namespace Platform
