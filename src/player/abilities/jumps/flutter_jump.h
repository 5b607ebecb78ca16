#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

class Jump;

/// Bobs in mid-air while a button is held. After a flutter that runs its full time, the player must land.
class FlutterJump final : public ResettingAbility {
    DESCRIBED(FlutterJump);

public:
    Name flutterButton;
    float duration = 1.5f;
    float amplitude = 1;   ///< The bob's top speed.
    float frequency = 10;  ///< Radians a second.

private:
    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    /// It rises no faster than a jump that was cut short.
    bool IsEndingAJump(const AbilityManager& player, float velY) const;

    Ref<Jump> jumpAbility;
    bool isFluttering = false;
    bool mustReset = false;
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
