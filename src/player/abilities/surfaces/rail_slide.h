#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Grinds along ground tagged "RailRight" or "RailLeft". The speed lasts through the air, until other ground.
class RailSlide final : public ResettingAbility {
    DESCRIBED(RailSlide);

public:
    float speedBoost = 2;  ///< A factor on the walking speed.
    bool crouchSpeedBoost = false;
    float crouchBoost = 1.5f;     ///< Added to the factor while crouching.
    bool forceDirection = false;  ///< The rail's tag says which way, not the player.

    Name enterWE;
    Name exitWE;
    Name slideWE;
    float onSlideRate = 0;  ///< Seconds between `onSlide` events; 0 for none.
    EventEffect onEnter;
    EventEffect onExit;  ///< Not when it is interrupted.
    EventEffect onSlide;

    float slideRateCounter = 0;  ///< Seconds since the last `onSlide`.
    float directionX = 1;        ///< +1 or -1.
    float counter = 0;           ///< Seconds into the ease-out.
    bool exitTime = false;       ///< It is easing back to walking speed.
    bool crouching = false;      ///< Lasts through a jump.
    bool isSliding = false;

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    /// Whether it is on a rail, in which case that sets its direction.
    bool SlideOnLayer(const AbilityManager& player);
    float Boost(const AbilityManager& player);
};

}  // namespace Corvane::TaldorEngine::ThePlayer
