#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// Makes crossing a beam a game of timing. A meter swings between 0 and 1: a press near its middle steps forward, one
/// further out steps back, and one at either end drops the player through the beam, which should be an edge collider.
class BalanceBeam final : public Ability {
    DESCRIBED(BalanceBeam);

public:
    Name button;
    Name beamTag = "Untagged"_name;
    float difficultySpeed = 1;  ///< Sweeps of the meter a second.
    float moveTime = 0.5f;      ///< Seconds that a step takes.
    float safeZone = 0.4f;      ///< The share of the meter that steps forward.
    float dangerZone = 0.3f;    ///< The share that steps back, half on each side.
    Event<> onBegin;
    Event<> onEnd;
    EventFloat sliderValue;  ///< Each frame, with the meter.

private:
    enum class Step { None, Forward, Backward };

    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    float PingPong();
    void Press(AbilityManager& player, float meter);
    void TakeStep(AbilityManager& player, Vector2& velocity);
    void FallThrough(AbilityManager& player);
    bool IsRealGround(const BoxInfo& box);

    bool isBalancing = false;
    Step step = Step::None;
    int beamDirection = 1;  ///< The facing as it stepped onto the beam.
    float counter = 0;
    float timer = 0;  ///< The meter.
    float sign = 1;
    HitList results;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
