/*
 * While the climber nears an edge of the fence, Flip remembers that edge and steers the climber
 * onto it until the fence's reverse time has passed. The climber is then moved back inward, the
 * edge is forgotten, and LadderClimb::ChangeSide is called, which in turn calls SetLayerOrder
 * here. One edge is held at a time, so a sideways and a vertical flip exclude each other. Reset
 * and StopFlip can end a flip early.
 */
#include "player/abilities/climbing/fence_reverse.h"

#include "combat/ladders/ladder.h"
#include "core/utility/clock.h"
#include "player/abilities/climbing/ladder_climb.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

using Interactables::Ladder;

// Edges count as reached this far inside the fence: with its left side at 2, the line lies at
// 2.15.
constexpr float edgeInset = 0.15f;

/// The speed that covers a gap in this frame, without the jitter of a gap that is all but closed.
float SpeedAcross(float gap) {
    // Needs a frame time other than 0, which Flip checks before anything gets here.
    const float speed = gap / Time::Delta();
    return std::abs(speed) < 0.001f ? 0 : speed;
}

}  // namespace

void FenceReverse::Flip(AbilityManager& player, LadderClimb& ladderClimb, const Ladder& fence, Vector2& velocity) {
    if (!fence.canFlip || Time::Delta() == 0) return;
    if (player.world.touchingASurface()) Reset();
    // The vertical test follows in the same frame even when the sideways flip has just finished,
    // as ComesRound has cleared the edge by then.
    if (fence.canFlipX && IsFlippingX(player, fence, velocity)) ladderClimb.ChangeSide(player);
    if (fence.canFlipY && IsFlippingY(player, fence, velocity)) ladderClimb.ChangeSide(player);
}

void FenceReverse::Reach(Edge reached) {
    // The timer restarts only when the edge changes. Reach is called again in each frame spent at
    // the edge, and a plain restart would keep the flip from ever finishing.
    if (std::exchange(edge, reached) != reached) edgeCounter = 0;
}

bool FenceReverse::IsFlippingX(AbilityManager& player, const Ladder& fence, Vector2& velocity) {
    const BoxInfo& box = player.world.box;
    // Feet within 0.1 of the top, or above it, keep a sideways flip from starting, but do not
    // break off one under way.
    if (isFlippingY() || (edge == Edge::None && box.bottom() + 0.1f >= fence.ladder.top())) return false;
    const float left = fence.ladder.left() + edgeInset;
    const float right = fence.ladder.right() - edgeInset;
    const float next = box.center().x + velocity.x * Time::Delta();
    if (next <= left) Reach(Edge::Left);
    if (next >= right) Reach(Edge::Right);
    if (!isFlippingX()) return false;

    const bool isLeft = edge == Edge::Left;
    // Replaces the climber's own speed, so steering away does not release the edge. From a centre
    // at 2.25 to a line at 2.15 in 0.02 seconds the speed is -5.
    velocity.x = SpeedAcross((isLeft ? left : right) - box.center().x);
    // Half a width inward takes the centre off the line, or the next frame would find the same
    // edge reached again.
    if (ComesRound(player, fence.reverseTime, {box.sizeX * (isLeft ? 0.5f : -0.5f), 0})) return true;
    player.signals.Set("flippingX"_name);
    velocity.y = 0;
    return false;
}

bool FenceReverse::IsFlippingY(AbilityManager& player, const Ladder& fence, Vector2& velocity) {
    const BoxInfo& box = player.world.box;
    if (isFlippingX()) return false;
    const float top = fence.ladder.top() - edgeInset;
    const float bottom = fence.ladder.bottom() + edgeInset;
    const float next = box.center().y + velocity.y * Time::Delta();
    // The top needs an upward move, while the bottom is also reached by a climber at rest.
    if (velocity.y > 0 && next >= top) Reach(Edge::Up);
    if (next <= bottom) Reach(Edge::Down);
    if (!isFlippingY()) return false;

    const bool isTop = edge == Edge::Up;
    velocity.y = SpeedAcross((isTop ? top : bottom) - box.center().y);
    if (ComesRound(player, fence.reverseTime, {0, box.sizeY * (isTop ? -0.25f : 0.25f)})) return true;
    player.signals.Set("flippingY"_name);
    velocity.x = 0;
    return false;
}

bool FenceReverse::ComesRound(AbilityManager& player, float reverseTime, Vector2 inward) {
    if (!Clock::Timer(edgeCounter, reverseTime)) return false;
    player.world.transform->Move(inward);
    // The box must follow the move at once, since the vertical test reads its centre later in the
    // same frame.
    player.world.box.Update();
    StopFlip();
    return true;
}

void FenceReverse::SetLayerOrder(const AbilityManager& player, const Interactables::LadderInstance& ladder,
                                 bool reversed) {
    // The character's layer and order are read only once, when the renderer is first found.
    // Reading them again after a flip would store the values borrowed from the ladder.
    if (!characterRenderer) {
        characterRenderer = player.world.transform->Owner().Find<Platform::SpriteRenderer>();
        if (!characterRenderer) return;
        characterSortingLayer = characterRenderer->sortingLayer;
        characterOrderLayer = characterRenderer->sortingOrder;
    }
    const auto* ladderRenderer = ladder.target->Owner().Find<Platform::SpriteRenderer>();
    if (!ladderRenderer) return;
    if (!reversed) return ShowInFront();
    characterRenderer->sortingLayer = ladderRenderer->sortingLayer;
    // One below the ladder in its own layer: a ladder at order 5 puts the character at 4.
    characterRenderer->sortingOrder = ladderRenderer->sortingOrder - 1;
}

void FenceReverse::Reset() {
    if (characterRenderer) ShowInFront();
    StopFlip();
}

// Needs a renderer, which both callers make sure of. It works from the stored values, so repeated
// calls give the same result.
void FenceReverse::ShowInFront() const {
    characterRenderer->sortingLayer = characterSortingLayer;
    characterRenderer->sortingOrder = characterOrderLayer - 1;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
