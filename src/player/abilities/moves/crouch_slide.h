#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// A low slide out of a run. If it ends under a ceiling, the player crawls on until there is room to stand.
class CrouchSlide final : public Ability {
    DESCRIBED(CrouchSlide);

public:
    enum class SlideType { ConstantVelocity, SlowDown };

    SlideType type = SlideType::ConstantVelocity;
    Name button;
    float height = 1;       ///< Must differ from the crouch's for a slide to start out of a crouch.
    float offset = 0;       ///< Moves the lowered box down.
    float minTime = 0.25f;  ///< Seconds before letting go of the button ends it.
    float maxTime = 1;
    float threshold = 1;   ///< The least speed from which it starts.
    float speedBoost = 1;  ///< A factor on the walking speed, and on the next dash.

    Name enterWE;
    Name exitWE;
    Name slideWE;
    float onSlideRate = 0;  ///< Seconds between `onSlide` events; 0 for none.
    EventEffect onEnter;
    EventEffect onExit;  ///< Not after a crawl.
    EventEffect onSlide;

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void Begin(AbilityManager& player);
    void Slide(AbilityManager& player, Vector2& velocity);
    void Finish(AbilityManager& player, Vector2& velocity, float walkingSpeed);

    bool isSliding = false;
    bool releasedEarly = false;
    bool lowCeiling = false;
    float lerpTime = 0;
    float slideRateCounter = 0;
    int direction = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
