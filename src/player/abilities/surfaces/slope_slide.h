#pragma once

#include "player/abilities/damage/invulnerability.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Slides down slopes, and coasts out at the bottom.
class SlopeSlide final : public ResettingAbility {
    DESCRIBED(SlopeSlide);

public:
    /// An automatic slide also starts whenever the player faces downhill.
    enum class SlideType { Button, Automatic };

    SlideType type = SlideType::Button;
    Name button;
    float rangeStart = 5;  ///< Degrees of slope.
    float rangeEnd = 88;
    bool useSlideTag = false;
    Name slideTag;

    float scale = 1;  ///< A factor on the walking speed; or, if it accelerates, the speed at which it starts.
    bool canAccelerate = false;
    float accelerate = 1;  ///< Tens of units a second squared.
    float exitTime = 1;    ///< Seconds of coasting; twice that in the air.

    bool dealDamage = false;  ///< It hurts what is in its way, and nothing hurts the player.
    LayerMask damageLayer;
    float damageAmount = 5;
    float damageForce = 1;

    Name enterWE;
    Name exitWE;
    Name slideWE;
    float onSlideRate = 0;  ///< Seconds between `onSlide` events; 0 for none.
    EventEffect onEnter;
    EventEffect onExit;  ///< Not when it is interrupted.
    EventEffect onSlide;

private:
    void Initialize(Player&) override { invulnerability.Initialize(Owner()); }
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool ValidAngle(const WorldCollision& world) const;
    bool Starts(const AbilityManager& player) const;
    bool Ends(const WorldCollision& world, float walkingSpeed) const;
    void Slide(const AbilityManager& player, Vector2& velocity);
    void Coast(AbilityManager& player, Vector2& velocity);
    void Attack(const WorldCollision& world);
    float Speed() const { return canAccelerate ? direction : direction * scale; }

    Invulnerability invulnerability;
    bool isSliding = false;
    float direction = 0;  ///< The signed speed, before `scale` unless it accelerates.
    float accel = 0;      ///< The speed gained.
    float counter = 0;    ///< Of coasting.
    float slowDown = 1;   ///< Falls to 0 while the player steers against the coast.
    float slideRateCounter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
