/*
 * Replaces one coordinate of the target with that of the point where a block was entered. The
 * index of the active block persists between calls, and Enter changes it.
 */
#include "presentation/camera/follow/follow_blocks.h"

#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(FollowBlocks::Block, Record, FIELDS(type, bounds));
DESCRIBE(FollowBlocks, Record, FIELDS(enable, block));

Vector2 FollowBlocks::Block::Execute(Vector2 target, Vector2 entryPoint) const {
    // A Horizontal block entered at (4, 2) turns a target at (9, 5) into (9, 2).
    return type == FollowBlockType::Horizontal ? Vector2(target.x, entryPoint.y) : Vector2(entryPoint.x, target.y);
}

void FollowBlocks::Initialize() {
    for (Block& each : block) each.bounds.Initialize();
}

Vector2 FollowBlocks::Position(Vector2 target, Follow& follow) {
    if (!enable) return target;
    Vector2 point = target;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (index != i && block[i].bounds.Contains(target)) Enter(i, target, follow);
        if (index == i) point = block[i].Execute(target, entryPoint);
    }
    return point;
}

void FollowBlocks::Enter(std::size_t entered, Vector2 target, Follow& follow) {
    if (index) {
        const FollowBlockType left = block.at(*index).type;
        // The axis that was locked may be far from the target, so that one glides: y after
        // Horizontal, x after Vertical.
        follow.ForceTargetSmooth(left == FollowBlockType::Vertical, left == FollowBlockType::Horizontal);
    }
    entryPoint = target;
    index = entered;
    if (block[entered].type != FollowBlockType::Exit) return;
    index.reset();
    follow.ForceTargetSmooth();
}

}  // namespace Corvane::Vantrel2DCamera
