#pragma once

#include "player/abilities/water/water_bubble.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine {

enum class SwimType;

namespace ThePlayer {

/// Takes over in water. The water says whether the player floats on the waves or swims under them.
class Swim final : public Ability {
    DESCRIBED(Swim);

public:
    float spring = 1;  ///< Pulls a floating player to the surface.
    float damping = 0.2f;
    float weight = 0.05f;           ///< The share of gravity that acts on a sinking swimmer.
    float jumpUp = 15;              ///< The speed at which it leaves the water; 0 or less forbids jumping out.
    float waterImpact = 0.25f;      ///< Scales every splash.
    float waterResistanceX = 0.5f;  ///< The share of its walking speed that is lost.
    float waterResistanceY = 0.1f;  ///< The share of a jump's speed that a stroke loses.
    Name exitWE;
    Name enterWE;
    Name switchButton;  ///< Held to dive, where the water allows it.
    EventEffect onEnter;
    EventEffect onExit;

private:
    void WhenStarted() override { bubbles = Owner().FindBelow<WaterBubble>(Inactive::Include); }
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool FoundWater(const BoxInfo& box, bool onGround, Vector2& velocity);
    void EnterWater(const BoxInfo& box, Vector2& velocity);
    void Swimming(AbilityManager& player, Vector2& velocity, bool canSwitch);
    void Floating(AbilityManager& player, Vector2& velocity, bool canSwitch);
    void SpringToSurface(const BoxInfo& box, Vector2& velocity);
    void StirSurface(float velocityX);
    void Jump(AbilityManager& player, bool buttonPressed, Vector2& velocity);
    void ExitWater(AbilityManager& player, Vector2& velocity);
    float Drift(float velocityX) const;
    bool HeadIsOut(const BoxInfo& box) const { return box.top() > waveTopPoint.y; }
    ImpactPacket& Splash(Name worldEffect, Ref<Transform> target, Ref<Collider> collider, Vector2 direction) const;

    Ref<WaterBubble> bubbles;
    SwimType swimType{};  ///< Counts only where the water allows switching.
    Ref<Interactables::Water> water;
    Vector2 waveTopPoint;
    float springVelocity = 0;
    float floatCounter = 0;
    float jumpCounter = 0;
    int particleIndex = 0;
    bool submerged = false;  ///< It has been under, or afloat for a moment, since it came in.
    bool canJump = false;    ///< It has been under since it last stood on the ground.
    bool inWater = false;
    bool isFloating = false;
    bool wasInWater = false;
    bool wasFloating = false;
    bool jumpedFromWater = false;
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
