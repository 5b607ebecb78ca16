#pragma once

#include "player/ability_manager.h"
#include "presentation/sprites/sprite_engine_base.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// When the player is put on top: as the last frame appears, or as it ends.
enum class GrabFinalPosition { SetOnSecondToLastFrame, SetOnLastFrame };

struct CornerGrabFrame {
    DESCRIBED(CornerGrabFrame);

    Ref<Platform::Sprite> sprite;
    float y = 0;  ///< How much higher it lifts the player.
};

/// The pull-up over a corner. It pauses the sprite engine, so that its frames and the body move together.
class CornerGrabAnimation {
    DESCRIBED(CornerGrabAnimation);

public:
    float animationTime = 0.5f;  ///< Seconds, shared evenly by the frames.
    GrabFinalPosition finalPosition = GrabFinalPosition::SetOnSecondToLastFrame;
    std::vector<CornerGrabFrame> animation;
    Event<> onAnimationStart;
    Event<> onAnimationEnd;

    bool isGrabbing = false;

    void Initialize(const Player& player);
    void Reset();
    void StartAnimation(const WorldCollision& world, int wallDirection, Vector2 corner);
    /// One frame. False if there is no pull-up, or it has just ended.
    bool IsPlaying(AbilityManager& player, Vector2& velocity);

private:
    bool AnimationComplete(AbilityManager& player, Vector2& velocity);
    void Show(const CornerGrabFrame& frame);
    void SetFinalPosition(WorldCollision& world) const;

    Ref<Platform::SpriteRenderer> renderer;
    Ref<CorvaneSprite::SpriteEngineBase> spriteEngine;  ///< Empty without a renderer.
    int wallDirectionRef = 0;
    Vector2 topCorner;
    bool holdingMP = false;  ///< The corner is a moving platform's.
    int spriteIndex = 0;     ///< -1 before the first frame.
    float timer = 0;
    float cornerOffsetY = 0;  ///< The lift so far.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
