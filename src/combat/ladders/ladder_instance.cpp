#include "combat/ladders/ladder_instance.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(LadderInstance, Record, FIELDS(size, bottomLeft, canJumpUp, stopSideJump, standOnLadder, alignToCenter));
DESCRIBE(LadderGroup, Component, FIELDS(ladder));

void LadderInstance::InitializeToTarget(Transform& transform) {
    target = transform;
    startOffset = bottomLeft - transform.PositionXY();
}

void LadderInstance::SetPositionAndSize(Vector2 position, Vector2 newSize) {
    size = newSize;
    SetPosition(position);
}

void LadderGroup::CreateAndClean(const std::vector<Vector2>& position, const std::vector<Vector2>& size) {
    ladder.resize(position.size());
    for (std::size_t i = 0; i < position.size(); ++i) ladder[i].SetPositionAndSize(position[i], size.at(i));
}

}  // namespace Corvane::TaldorEngine::Interactables
