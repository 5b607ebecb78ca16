#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// Which way a hit pushes. The first is sideways, away from the attacker.
enum class AttackDirection { AI_X_Direction, Up, Down, Left, Right };

/// Hurts whatever is inside its trigger, in every physics step.
class Damage final : public Component {
    DESCRIBED(Damage);

public:
    LayerMask layer;
    AttackDirection direction = AttackDirection::AI_X_Direction;
    float damage = 1;
    float force = 1;

    static Vector3 Direction(const Transform& aiTransform, const Transform& transform, AttackDirection direction);

private:
    void WhenTriggerEntered(Collider& other) override { Hurt(other); }
    void WhenTriggerStayed(Collider& other) override { Hurt(other); }
    void Hurt(const Collider& other) const;
};

}  // namespace Corvane::TaldorEngine
