#pragma once

#include "core/events/reaction_behaviour.h"
#include "platform/physics/prelude.h"

namespace Corvane::TaldorEngine {

/// A body that hops away when it is hit.
class PropJump : public Impact {
    DESCRIBED(PropJump);

public:
    bool activeOnEnable = false;
    float jumpForce = 5;
    float moveForce = 2;
    float torqueAngle = 90;
    Ref<RigidBody> rigidBody;

    void Activate(ImpactPacket& impact) override { Activate(impact.direction.x); }
    /// To either side.
    void Activate() { Activate(static_cast<float>(Random::Range(-1, 1))); }
    void Activate(float directionX);

    void RemoveAllForces();
    void SetRigidbodyDynamic() { SetBodyType(RigidBody::Type::Dynamic); }
    void SetRigidbodyKinematic() { SetBodyType(RigidBody::Type::Kinematic); }
    void SetRigidbodyStatic() { SetBodyType(RigidBody::Type::Static); }

protected:
    /// `push` scales the forces, and `spin` the torque.
    void Toss(RigidBody& body, float directionX, float push, float spin) const;

private:
    void WhenEnabled() override;
    void SetBodyType(RigidBody::Type type);
};

}  // namespace Corvane::TaldorEngine
