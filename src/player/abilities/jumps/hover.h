#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// A thrust pack: each press kicks the player upwards, and gravity is weak until the hover ends.
class Hover final : public ResettingAbility {
    DESCRIBED(Hover);

public:
    enum class ThrustExit { OnGroundHit, Button };

    Name thrust;               ///< The button.
    float hoverThrust = 1;     ///< A factor on the speed of a jump.
    float maintainThrust = 1;  ///< The share of gravity that is cancelled while falling.
    bool thrustLimitEnable = false;
    int thrustLimit = 1;      ///< For each hover.
    Name descend;             ///< The button.
    float descendThrust = 1;  ///< Frames of gravity that a press adds.
    float airFrictionX = 0.5f;
    ThrustExit exitType = ThrustExit::OnGroundHit;
    Name exit;  ///< The button.

    Name thrustWE;
    Name descendWE;
    EventEffect onThrust;
    EventEffect onDescend;
    EventFloat thrustCount;  ///< With the thrusts used, while there is a limit.

    void SetThrustLimit(float limit) { thrustLimit = Maths::ToInt(limit); }

private:
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    float Steer(const AbilityManager& player) const;
    /// Uses up a thrust, if one is left.
    bool ThrustLimitCounter();

    bool hovering = false;  ///< It ran in the last frame.
    int thrustCounter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
