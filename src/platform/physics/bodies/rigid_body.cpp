/*
 * Keeps a scene object's transform and its Box2D body in agreement. Before a step `CatchUp` passes
 * type, pose, mass and damping to the solver; after it `FinishStep` writes the new pose back, and
 * `UndoDrag` repairs dynamic bodies that a parent's move displaced. `wasMoved` and `isMassStale`
 * put off work until the next `CatchUp`, which the setters of motion and the pushes also call
 * first. While `simulated` is null, pushes do nothing and velocities are stored for the start.
 */
#include "platform/physics/bodies/rigid_body.h"

#include "platform/base/log.h"
#include "platform/physics/bodies/box2d.h"
#include "platform/physics/bodies/solver.h"
#include "platform/reflect/describe.h"

namespace Platform {
namespace {

/// Keeps NaN, and values that would overflow into it, away from the solver.
float Tamed(float value) { return std::isnan(value) ? 0 : Maths::Clamp(value, -worldReach, worldReach); }
b2Vec2 Tamed(Vector2 value) { return {Tamed(value.x), Tamed(value.y)}; }

b2BodyType ToSolver(RigidBody::Type type) {
    if (type == RigidBody::Type::Dynamic) return b2_dynamicBody;
    return type == RigidBody::Type::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// Spreads `mass` evenly over the body's area. Without any, the body turns like a square of side 1.
b2MassData SpreadMass(const b2Body& body, float mass) {
    // With a density of 1 each piece's mass equals its area. `center` holds the sum of mass times
    // centre until it is divided below.
    b2MassData area{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area = {area.mass + piece.mass, area.center + piece.mass * piece.center, area.I + piece.I};
    }
    // Written as a negation so that NaN also ends here. A square of side 1 has an inertia of mass
    // / 6.
    if (!(area.mass > 0)) return {mass, {0, 0}, mass / 6};
    const b2Vec2 center = (1 / area.mass) * area.center;
    // The inertia is about the body's origin. The solver takes off the share of the centre, and something must be left.
    const float least = center.LengthSquared() * 1.001f + 1e-6f;
    // For a unit square centred at (2, 0) with mass 3, `area.I` is 4 + 1/6, so 12.5 is handed
    // over. The solver takes off 3 * 4 and keeps 0.5, which is 3 / 6.
    return {mass, center, mass * std::max(least, area.I / area.mass)};
}

/// The simulated body of each object that has one. Looked up only, never walked, so its order decides nothing; a
/// search of each object's components would make an object of many colliders load in time that grows with their square.
std::unordered_map<const SceneObject*, RigidBody*>& Simulated() {
    static std::unordered_map<const SceneObject*, RigidBody*> bodies;
    return bodies;
}

// Exact, so the smallest change made in the scene counts. NaN equals nothing, which `WhenEnabled`
// uses to force the first read.
bool AreIdentical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool AreIdentical(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

DESCRIBE(RigidBody::Constraints, Record, FIELDS(freezeX, freezeY, freezeRotation));
// A body wakes early, so that other components can push it from their first hook.
DESCRIBE(RigidBody, Component,
         FIELDS(bodyType, constraints, mass, gravityScale, linearDamping, angularDamping, startVelocity, startSpin),
         PROPERTY(bodyType, BodyType, SetBodyType), PROPERTY(mass, Mass, SetMass),
         PROPERTY(velocity, Velocity, SetVelocity), PROPERTY(spin, Spin, SetSpin), PRIORITY(-6));

void RigidBody::SetBodyType(Type value) {
    bodyType = value;
    if (simulated) ApplyType();
}

void RigidBody::SetConstraints(Constraints value) {
    constraints = value;
    // A body that fell asleep while held would otherwise stay in place after its axes are
    // released.
    if (CatchUp()) simulated->SetAwake(true);
}

void RigidBody::SetMass(float value) {
    mass = value;
    // Only marked here; the next `CatchUp` of a dynamic body works out the mass data once, however
    // often this was called.
    isMassStale = true;
}

Vector2 RigidBody::Velocity() const { return simulated ? FromSolver(simulated->GetLinearVelocity()) : startVelocity; }

void RigidBody::SetVelocity(Vector2 value) {
    // Catching up first means a pending change of type or pose is applied before the velocity. On
    // a frozen axis the value is dropped again by the next `CatchUp`.
    if (CatchUp()) {
        simulated->SetLinearVelocity(Tamed(value));
    } else {
        startVelocity = value;
    }
}

float RigidBody::Spin() const {
    return simulated ? simulated->GetAngularVelocity() * Maths::radiansToDegrees : startSpin;
}

void RigidBody::SetSpin(float value) {
    if (CatchUp()) {
        simulated->SetAngularVelocity(Tamed(value) * Maths::degreesToRadians);
    } else {
        startSpin = value;
    }
}

void RigidBody::AddForce(Vector2 force) {
    if (CatchUp()) simulated->ApplyForceToCenter(Tamed(force), true);
}

void RigidBody::AddForceAt(Vector2 force, Vector2 point) {
    if (CatchUp()) simulated->ApplyForce(Tamed(force), Tamed(point), true);
}

void RigidBody::AddImpulse(Vector2 impulse) {
    // The mass is up to date by now: after `SetMass(2)` an impulse of 6 changes the speed by 3.
    if (CatchUp()) simulated->ApplyLinearImpulseToCenter(Tamed(impulse), true);
}

void RigidBody::AddImpulseAt(Vector2 impulse, Vector2 point) {
    if (CatchUp()) simulated->ApplyLinearImpulse(Tamed(impulse), Tamed(point), true);
}

void RigidBody::AddSpinImpulse(float impulse) {
    if (CatchUp()) simulated->ApplyAngularImpulse(Tamed(impulse), true);
}

RigidBody* RigidBody::Carrying(Transform& transform) {
    const auto& simulatedBodies = Simulated();
    // Spares the walk up the parents when no body is simulated.
    if (simulatedBodies.empty()) return nullptr;
    for (Transform* above = &transform; above; above = above->Parent()) {
        if (const auto found = simulatedBodies.find(&above->Owner()); found != simulatedBodies.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void RigidBody::WhenEnabled() {
    // Two bodies on one transform would drag each other about without end.
    if (Owner().Find<RigidBody>() != this) return Log::Warning("{}: a second rigid body does nothing", Owner().Path());
    simulated = Solver::Get().Add(*this);
    // Done before the colliders look for their body, so that `Carrying` can already return this
    // one.
    Simulated()[&Owner()] = this;
    wasMoved = isMassStale = true;
    knownPosition.x = NAN;
    // The solver's body starts out static, and Box2D ignores velocities set on a static body, so
    // the type has to come before them.
    ApplyType();
    ReassignColliders();
    // The start values are emptied, so switching the body off and on again does not repeat the
    // launch.
    simulated->SetLinearVelocity(Tamed(std::exchange(startVelocity, {})));
    simulated->SetAngularVelocity(Tamed(std::exchange(startSpin, 0)) * Maths::degreesToRadians);
}

void RigidBody::WhenDisabled() {
    if (!simulated) return;
    b2Body* const leaving = std::exchange(simulated, nullptr);
    // Erased before the colliders search again, or `Carrying` could still lead them here. The loop
    // below ends only because `FindBody` takes each collider off the list.
    Simulated().erase(&Owner());
    while (!colliders.empty()) colliders.back()->FindBody();
    Solver::Get().Remove(*this, leaving);
}

void RigidBody::Adopt(Collider& collider) { colliders.push_back(&collider); }

void RigidBody::Release(Collider& collider) {
    std::erase(colliders, &collider);
    // The area has shrunk, and `UpdateMass` can no longer learn that from a collider that is off
    // the list.
    isMassStale = true;
}

void RigidBody::ReassignColliders() {
    for (Collider* collider : Owner().FindAllBelow<Collider>()) collider->FindBody();
}

bool RigidBody::CatchUp() {
    if (!simulated) return false;
    if (simulated->GetType() != ToSolver(bodyType)) ApplyType();
    // The pose must be read before `UpdateMass`, whose copies are fixed to the body where it
    // stands at that moment.
    if (wasMoved) ReadPose();
    if (simulated->IsFixedRotation() != constraints.freezeRotation) {
        simulated->SetFixedRotation(constraints.freezeRotation);
        // `SetFixedRotation` makes Box2D reset the body's mass data, so ours has to be set again.
        isMassStale = true;
    }
    if (bodyType == Type::Dynamic) UpdateMass();
    simulated->SetGravityScale(Tamed(gravityScale));
    // Negative damping would speed the body up.
    simulated->SetLinearDamping(std::max(Tamed(linearDamping), 0.f));
    simulated->SetAngularDamping(std::max(Tamed(angularDamping), 0.f));
    HoldFrozenAxes();
    return true;
}

void RigidBody::ApplyType() {
    if (simulated->GetType() == ToSolver(bodyType)) return;
    // `Fixtures::Build` chooses edges or areas by the body's type, and `Solver::Copy` does not
    // compare types, so the old copies have to go.
    for (Collider* collider : colliders) Solver::Get().Forget(*collider);
    simulated->SetType(ToSolver(bodyType));
    isMassStale = true;
}

void RigidBody::ReadPose() {
    wasMoved = false;
    const Vector3 position = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    // A notice of movement may leave the pose as it was; the body is then neither teleported nor
    // woken.
    if (AreIdentical(position, knownPosition) && AreIdentical(rotation, knownRotation)) return;

    const Vector3 right = rotation * Vector3::right;
    knownPosition = position;
    knownRotation = baseRotation = rotation;
    // The angle at which the rotated right axis points in the plane: a quarter turn sends it to
    // (0, 1), which gives half of pi.
    baseAngle = Tamed(std::atan2(right.y, right.x));
    simulated->SetTransform(Tamed(position.XY()), baseAngle);
    simulated->SetAwake(true);
}

void RigidBody::UpdateMass() {
    // `|=` does not short-circuit, so each collider is copied even when the mass is already stale.
    for (Collider* collider : colliders) isMassStale |= Solver::Get().Copy(*collider);
    if (!std::exchange(isMassStale, false)) return;
    constexpr float lightest = 1e-4f;
    // A mass of zero, below zero or NaN becomes 0.0001, as a dynamic body needs some.
    const b2MassData spread = SpreadMass(*simulated, std::max(Tamed(mass), lightest));
    simulated->SetMassData(&spread);
    simulated->SetAwake(true);
}

void RigidBody::HoldFrozenAxes() {
    if (constraints.freezeRotation) simulated->SetAngularVelocity(0);
    if (!constraints.freezeX && !constraints.freezeY) return;
    const b2Vec2 velocity = simulated->GetLinearVelocity(), position = simulated->GetPosition();
    // The last agreed position undoes drift: with `freezeX` and a known x of 5, a body pushed to
    // 5.2 returns to 5 and keeps its y.
    const b2Vec2 held = Tamed(knownPosition.XY());
    simulated->SetLinearVelocity({constraints.freezeX ? 0 : velocity.x, constraints.freezeY ? 0 : velocity.y});
    simulated->SetTransform({constraints.freezeX ? held.x : position.x, constraints.freezeY ? held.y : position.y},
                            simulated->GetAngle());
}

void RigidBody::FinishStep() {
    HoldFrozenAxes();
    const bool isMoving = simulated->GetLinearVelocity().LengthSquared() > 0 || simulated->GetAngularVelocity() != 0;
    // A sleeping dynamic body, or another kind that stands still, leaves its transform untouched.
    // The latter can thus be carried by a parent.
    if (bodyType == Type::Dynamic ? simulated->IsAwake() : isMoving) WritePose();
}

bool RigidBody::UndoDrag() {
    // Other types keep `wasMoved`, so the next `CatchUp` takes the dragged pose as their new one.
    if (!wasMoved || bodyType != Type::Dynamic) return false;
    WritePose();
    return true;
}

void RigidBody::WritePose() {
    Transform& transform = GetTransform();
    const float turn = (simulated->GetAngle() - baseAngle) * Maths::radiansToDegrees;
    // The solver has no depth, so z comes from the last known position.
    transform.SetPosition({FromSolver(simulated->GetPosition()), knownPosition.z});
    transform.SetRotation(Quaternion::AngleAxis(turn, Vector3::forward) * baseRotation);
    // Read back instead of reusing the values set, since going through a parent can round them and
    // `ReadPose` compares exactly.
    knownPosition = transform.Position();
    knownRotation = transform.Rotation();
    // Comes last because the two setters above can raise the flag through `WhenMoved`.
    wasMoved = false;
}

}  // namespace Platform
