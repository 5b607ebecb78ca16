#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

enum class FlyEnter { Button, Always };
/// The exit button also ends a flight that would end on the ground.
enum class FlyExit { Button, GroundHit, Never };

/// Suspends gravity: "Up" and "Down" move the player at a steady speed.
class StaticFlying final : public ResettingAbility {
    DESCRIBED(StaticFlying);

public:
    float speed = 5;
    float smooth = 1;  ///< Between 0 and 1: the part of a change of speed that is made in a second.
    Name enterButton;
    Name exitButton;
    FlyEnter enter = FlyEnter::Button;
    FlyExit exit = FlyExit::Button;

private:
    void Reset(AbilityManager&) override { isFlying = false; }
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    float velocityY = 0;
    bool isFlying = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
