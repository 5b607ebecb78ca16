/*
 * Makes a body hop by giving it an upward and sideways impulse with some spin. Activate frees the
 * body first and then calls Toss, which also serves bodies other than its own.
 */
#include "combat/props/prop_jump.h"

namespace Corvane::TaldorEngine {

DESCRIBE(PropJump, Impact, FIELDS(activeOnEnable, jumpForce, moveForce, torqueAngle, rigidBody), OVERLOAD(Activate),
         OVERLOAD(Activate, float), OVERLOAD(Activate, ImpactPacket&),
         METHODS(RemoveAllForces, SetRigidbodyDynamic, SetRigidbodyKinematic, SetRigidbodyStatic));

void PropJump::WhenEnabled() {
    if (activeOnEnable) Activate();
}

void PropJump::Activate(float directionX) {
    if (!rigidBody) return;
    // The body must be dynamic before the toss, or the impulses would not move it.
    SetRigidbodyDynamic();
    const float strength = Random::Range(0.75f, 1.25f);
    Toss(*rigidBody, directionX, strength, strength);
}

void PropJump::Toss(RigidBody& body, float directionX, float push, float spin) const {
    // Only the sign of the direction counts, not its size.
    const float side = Maths::Sign(directionX);
    body.AddImpulse(Vector2(side * moveForce, jumpForce) * push);
    // The minus makes it roll the way it travels: to the right, with spin 1 and 90 degrees, it
    // gets about -1.57.
    body.AddSpinImpulse(-side * spin * torqueAngle * Maths::degreesToRadians);
}

void PropJump::RemoveAllForces() {
    if (!rigidBody) return;
    rigidBody->SetVelocity(Vector2::zero);
    rigidBody->SetSpin(0);
}

void PropJump::SetBodyType(RigidBody::Type type) {
    if (rigidBody && rigidBody->BodyType() != type) rigidBody->SetBodyType(type);
}

}  // namespace Corvane::TaldorEngine
