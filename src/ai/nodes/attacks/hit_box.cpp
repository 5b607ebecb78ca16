/*
 * Applies a hit box's damage and knock-back to everything it overlaps at the moment of the call.
 */
#include "ai/nodes/attacks/hit_box.h"

#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {

void HurtOverlapping(Transform& attacker, Collider& hitBox, ContactFilter filter, float damage, Vector2 force,
                     ColliderList& found) {
    const int hits = Physics::OverlapCollider(hitBox, filter, found);
    const float boxX = hitBox.GetTransform().Position().x;
    for (int i = 0; i < hits; ++i) {
        if (!found[i]) continue;
        Transform& victim = found[i]->GetTransform();
        const float side = boxX < victim.Position().x ? 1 : -1;
        // With force {3, 2} and the box at x 5, a victim at x 7 gets {3, 2} and one at x 4 gets
        // {-3, 2}.
        Health::IncrementHealth(attacker, victim, -damage, {force.x * side, force.y});
    }
}

}  // namespace Corvane::TaldorEngine::AI
