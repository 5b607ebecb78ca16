#pragma once

#include "platform/render/sprite_renderer.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine {

namespace Interactables {
class Ladder;
struct LadderInstance;
}  // namespace Interactables

namespace ThePlayer {

class LadderClimb;

/// Takes a climber round the edge of a fence, and draws it behind the fence while it is on the far side.
class FenceReverse {
public:
    /// One frame of climbing.
    void Flip(AbilityManager& player, LadderClimb& ladderClimb, const Interactables::Ladder& fence, Vector2& velocity);
    void SetLayerOrder(const AbilityManager& player, const Interactables::LadderInstance& ladder, bool reversed);
    void Reset();
    void StopFlip() { edge = Edge::None; }

private:
    enum class Edge { None, Left, Right, Up, Down };

    bool isFlippingX() const { return edge == Edge::Left || edge == Edge::Right; }
    bool isFlippingY() const { return edge == Edge::Up || edge == Edge::Down; }
    void Reach(Edge reached);
    // Each holds the climber at an edge that it has reached, and is true as it comes round.
    bool IsFlippingX(AbilityManager& player, const Interactables::Ladder& fence, Vector2& velocity);
    bool IsFlippingY(AbilityManager& player, const Interactables::Ladder& fence, Vector2& velocity);
    bool ComesRound(AbilityManager& player, float reverseTime, Vector2 inward);
    void ShowInFront() const;

    Ref<Platform::SpriteRenderer> characterRenderer;
    Name characterSortingLayer;
    int characterOrderLayer = 0;
    float edgeCounter = 0;
    Edge edge = Edge::None;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
