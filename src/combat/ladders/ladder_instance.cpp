/*
 * Ties a climbable rectangle to a moving transform, and fits a group's list of rectangles to given
 * centres and sizes.
 */
#include "combat/ladders/ladder_instance.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(LadderInstance, Record,
         FIELDS(size, bottomLeft, canJumpUp, stopSideJump, standOnLadder, alignToCenter, editorCheck, foldOut));
DESCRIBE(LadderGroup, Component, FIELDS(ladder));

void LadderInstance::InitializeToTarget(Transform& transform) {
    target = transform;
    // Kept relative to the transform, so that `rawPosition` follows it wherever it moves.
    startOffset = bottomLeft - transform.PositionXY();
}

void LadderInstance::SetPositionAndSize(Vector2 position, Vector2 newSize) {
    // The size goes first, because `SetPosition` takes half of it off the centre: centre (3, 4)
    // and size (2, 6) give the corner (2, 1).
    size = newSize;
    SetPosition(position);
}

void LadderGroup::CreateAndClean(const std::vector<Vector2>& position, const std::vector<Vector2>& size) {
    // `editorCheck` serves as a mark here: cleared on all, set on those that get a centre, and
    // whatever is still unmarked is erased.
    for (LadderInstance& each : ladder) each.editorCheck = false;
    if (ladder.size() < position.size()) ladder.resize(position.size());
    for (std::size_t i = 0; i < position.size(); ++i) {
        ladder[i].SetPositionAndSize(position[i], size.at(i));
        ladder[i].editorCheck = true;
    }
    std::erase_if(ladder, [](const LadderInstance& each) { return !each.editorCheck; });
}

}  // namespace Corvane::TaldorEngine::Interactables
