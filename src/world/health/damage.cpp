/*
 * Turns each trigger contact on a chosen layer into a negative amount for Health::IncrementHealth,
 * along with a push scaled by `force`; the target's recovery decides how often staying inside
 * hurts.
 */
#include "world/health/damage.h"

#include "world/health/health.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Damage, Component, FIELDS(layer, direction, damage, force));

Vector3 Damage::Direction(const Transform& aiTransform, const Transform& transform, AttackDirection direction) {
    switch (direction) {
        case AttackDirection::AI_X_Direction:
            // From x 3, a target at x 5 is pushed right; at an equal x it is pushed left.
            return transform.Position().x > aiTransform.Position().x ? Vector3::right : Vector3::left;
        case AttackDirection::Up: return Vector3::up;
        case AttackDirection::Down: return Vector3::down;
        case AttackDirection::Left: return Vector3::left;
        default: return Vector3::right;
    }
}

void Damage::Hurt(const Collider& other) const {
    if (!layer.Contains(other.Owner().Layer())) return;
    Transform& target = other.GetTransform();
    Health::IncrementHealth(GetTransform(), target, -damage, Direction(GetTransform(), target, direction).XY() * force);
}

}  // namespace Corvane::TaldorEngine
