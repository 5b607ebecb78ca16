/*
 * Lays a sprite between two particles and passes pushes on it to its rope. Bridge and Rope call
 * the rotate methods after each chain step.
 */
#include "combat/verlet/tether.h"

#include "combat/verlet/rope.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(TetherImpact, Record, FIELDS(value, direction));
DESCRIBE(Tether, Component, FIELDS(impact, particleIndexA, particleIndexB, rope), OVERLOAD(ApplyImpact, Vector2),
         OVERLOAD(ApplyImpact, const TetherImpact&));

void Tether::ApplyImpact(float value, Vector2 direction) {
    // The rope is looked up at the first push and then kept.
    if (const Transform* parent = GetTransform().Parent(); parent && !rope) rope = parent->Owner().Find<Rope>();
    if (rope) rope->ApplyImpact(particleIndexA, particleIndexB, value, direction);
}

void Tether::BridgeRotate(Vector2 position, Vector2 end, float plankOffset) {
    const Vector2 drop = Vector2::down * plankOffset;
    // From (0, 0) to (2, 0) with an offset of 0.5, the plank is centred at (1, -0.5).
    Lay(position + drop, end + drop, Vector3::right);
}

void Tether::RopeRotate(const std::vector<Particle>& list, int first, int second) {
    // On a hanging rope the second particle is the lower, so the sprite's up axis points down.
    Lay(list.at(first).position(), list.at(second).position(), Vector3::up);
}

void Tether::Lay(Vector2 from, Vector2 to, Vector3 axis) {
    GetTransform().SetPosition((from + to) / 2);
    GetTransform().SetRotation(Quaternion::FromTo(axis, to - from));
}

}  // namespace Corvane::TaldorEngine::Interactables
