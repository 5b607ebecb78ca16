#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::Interactables {
enum class HighJumpType;
}

namespace Corvane::TaldorEngine::ThePlayer {

/// Lets the level's trampolines, winds, speed boosts and slow-down areas act on the player.
class HighJump final : public ResettingAbility {
    DESCRIBED(HighJump);

public:
    // Each makes it ignore one kind of area.
    bool pauseJump = false;
    bool pauseWind = false;
    bool pauseBoost = false;
    bool pauseSlow = false;

    float windRate = 0.25f;  ///< Seconds between events.
    float slowRate = 0.25f;
    Name trampolineWE;
    Name windWE;
    Name slowDownWE;
    Name speedBoostWE;
    EventEffect onTrampoline;
    EventEffect onWind;
    EventEffect onSpeedBoost;
    EventEffect onSlowDown;

    void PauseJump(bool value) { pauseJump = value; }
    void PauseWind(bool value) { pauseWind = value; }
    void PauseBoost(bool value) { pauseBoost = value; }
    void PauseSlow(bool value) { pauseSlow = value; }

private:
    using Kind = Interactables::HighJumpType;

    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool FindArea(AbilityManager& player, Vector2 velocity);
    bool IsPaused(Kind kind) const;
    void Bounce(AbilityManager& player, Vector2& velocity);
    void Blow(AbilityManager& player, Vector2& velocity);
    void Boost(AbilityManager& player, Vector2& velocity);
    void SlowDown(const AbilityManager& player, Vector2& velocity);
    ImpactPacket& Recoil(const AbilityManager& player, Name worldEffect) const;

    std::optional<Kind> type;  ///< What is acting on the player. Launches and boosts outlast the contact.
    Vector2 force;
    Vector2 forceOrigin;  ///< What a boost fades from.
    bool initialized = false;
    bool escapeY = false;  ///< A jump has taken the vertical part of a boost away.
    Ref<Transform> oldBoost;
    float timer = 0;  ///< Seconds that the boost lasts.
    float boostCounter = 0;
    float slowCounter = 0;
    float windTimer = 0;
    float slowTimer = 0;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
