#pragma once

#include "combat/verlet/particle.h"

namespace Corvane::TaldorEngine::Interactables {

class Rope;

/// What content hands the ApplyImpact that takes a strength, since a call from content takes one value.
struct TetherImpact {
    DESCRIBED(TetherImpact);

    float value = 1;
    Vector2 direction;
};

/// The plank or the piece of rope that is seen between two particles.
class Tether final : public Component {
    DESCRIBED(Tether);

public:
    float impact = 1;  ///< The strength of a push on its rope.
    int particleIndexA = 0;
    int particleIndexB = 0;
    Ref<Rope> rope;  ///< Empty for the one on its parent. A plank has none, and ignores pushes.

    void ApplyImpact(Vector2 direction) { ApplyImpact(impact, direction); }
    void ApplyImpact(float value, Vector2 direction);
    void ApplyImpact(const TetherImpact& push) { ApplyImpact(push.value, push.direction); }

    /// Lays its right axis from `position` to `end`, `plankOffset` below them.
    void BridgeRotate(Vector2 position, Vector2 end, float plankOffset);
    /// Lays its up axis from the first particle to the second.
    void RopeRotate(const std::vector<Particle>& list, int first, int second);

private:
    void Lay(Vector2 from, Vector2 to, Vector3 axis);
};

}  // namespace Corvane::TaldorEngine::Interactables
