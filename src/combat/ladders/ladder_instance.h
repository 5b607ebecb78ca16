#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine::Interactables {

/// A climbable rectangle that moves with a transform.
struct LadderInstance {
    DESCRIBED(LadderInstance);

    Vector2 size{1, 5};
    Vector2 bottomLeft;         ///< In the world, as the level begins.
    bool canJumpUp = false;     ///< A jump needs no sideways input.
    bool stopSideJump = false;  ///< Sideways jumps work only near its sides.
    bool standOnLadder = true;  ///< Its top can be stood on.
    bool alignToCenter = true;
    // Only for the tools that write levels: they change nothing in the game.
    bool editorCheck = false;
    bool foldOut = false;

    Ref<Transform> target;
    Vector2 startOffset;

    void InitializeToTarget(Transform& transform);
    /// These take its centre.
    void SetPosition(Vector2 position) { bottomLeft = position - size / 2; }
    void SetPositionAndSize(Vector2 position, Vector2 newSize);

    /// The bottom left corner as it is now.
    Vector2 rawPosition() const { return target->PositionXY() + startOffset; }
    float bottom() const { return rawPosition().y; }
    float top() const { return bottom() + size.y; }
    float left() const { return rawPosition().x; }
    float right() const { return left() + size.x; }
    float CenterX() const { return left() + size.x / 2; }
    bool ContainX(float x) const { return left() <= x && x <= right(); }
    bool ContainsY(float y) const { return bottom() <= y && y <= top(); }
};

/// Keeps several rectangles on one object, for level tools.
class LadderGroup final : public Component {
    DESCRIBED(LadderGroup);

public:
    std::vector<LadderInstance> ladder;

    /// Leaves one rectangle for each centre. Those that exist keep their rules.
    void CreateAndClean(const std::vector<Vector2>& position, const std::vector<Vector2>& size);
};

}  // namespace Corvane::TaldorEngine::Interactables
