/*
 * Launches the character once, then holds its sideways speed until the throw ends.
 */
#include "ai/nodes/handled/handled_nodes.h"

#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Throw, Action, FIELDS(velocity), METHODS(SetForce));

void Throw::SetForce(Vector2 boost) {
    // From an origin of (5, 5), a boost of (-4, 6) gives (7, 8), and (-4, -6) gives (7, 5).
    velocity = origin + Vector2(std::abs(boost.x) * 0.5f, boost.y > 0 ? boost.y * 0.5f : 0);
}

NodeState Throw::RunNodeLogic(Root& root) {
    if (IsFirstFrame()) {
        velocityXReference = velocity.x * static_cast<float>(root.direction);
        root.velocity = {velocityXReference, velocity.y};
        root.hasJumped = true;
        // Skips the landing test, which a character still on the ground would pass.
        return Running;
    }
    if (root.onGround() || root.world->onWall()) return Success;
    root.velocity.x = velocityXReference;
    return Running;
}

DESCRIBE(CapturedByGulpa, Action, FIELDS(weapon));

}  // namespace Corvane::TaldorEngine::AI
