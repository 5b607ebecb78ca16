#pragma once

#include "combat/ladders/ladder_instance.h"
#include "presentation/sprites/sprite_engine_base.h"

namespace Corvane::TaldorEngine {

namespace ThePlayer {
class AbilityManager;
class LadderClimb;
}  // namespace ThePlayer

namespace Interactables {

/// Swings a climber through a fence as a revolving door would: in to its centre line, and out on the other side.
class FenceFlip {
    DESCRIBED(FenceFlip);

public:
    bool canFlip = false;
    float flipTime = 2;
    Ref<CorvaneSprite::SpriteEngineBase> spriteEngine;  ///< The fence's own. Without one it does not flip.

    /// One frame of climbing. True while a flip is under way.
    bool Flip(const LadderInstance& ladder, ThePlayer::LadderClimb& ladderClimb, ThePlayer::AbilityManager& player,
              Name flipButton, Vector2& velocity);
    void Reset();

private:
    enum class State { FirstHalf, SecondHalf };

    void Signal(ThePlayer::AbilityManager& player) const;
    /// Slides the climber towards `x`. True as the half ends.
    bool Switch(Transform& climber, float x);

    State state = State::FirstHalf;
    float mirrorOffset = 0;  ///< From the centre line to where the flip ends.
    float halfCounter = 0;
    bool isFlipping = false;
    bool flipReverse = false;  ///< It began on the far side.
    Vector2 startPoint;        ///< Of this half.
};

}  // namespace Interactables
}  // namespace Corvane::TaldorEngine
