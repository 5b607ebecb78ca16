#pragma once

#include "core/maths/simple_bounds.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// Areas that lock one axis where the target entered. The lock outlasts the area, until another is entered.
class FollowBlocks {
    DESCRIBED(FollowBlocks);

public:
    /// The way the camera may still move. Exit lifts the lock.
    enum class FollowBlockType { Horizontal, Vertical, Exit };

    struct Block {
        DESCRIBED(Block);

        FollowBlockType type = FollowBlockType::Horizontal;
        SimpleBounds bounds;

        Vector2 Execute(Vector2 target, Vector2 entryPoint) const;
    };

    bool enable = false;
    std::vector<Block> block;

    void Initialize();
    void Reset() { index.reset(); }
    Vector2 Position(Vector2 target, Follow& follow);

private:
    void Enter(std::size_t entered, Vector2 target, Follow& follow);

    std::optional<std::size_t> index;
    Vector2 entryPoint;
};

}  // namespace Corvane::Vantrel2DCamera
