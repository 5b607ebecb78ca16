#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine {

namespace Interactables {
class Zipline;
}

namespace ThePlayer {

/// How a player rides zip lines, and where it stands with each. The lines themselves do the riding.
class ZipInfo {
    DESCRIBED(ZipInfo);

public:
    float yOffset = 0;   ///< Of its hands, above the top of its box.
    float zipSpeed = 1;  ///< A factor on its walking speed.
    float jumpForce = 15;
    bool canRelatch = false;  ///< After a jump it catches the same line again without landing first.
    bool exitButton = false;
    bool useGravity = false;  ///< Facing downhill, it slides by itself.
    Name exit;
    Name onEndWE;
    Name onStartWE;
    EventEffect onEnd;
    EventEffect onStart;

    int zipIndex = 0;  ///< The segment that it hangs from.
    float playerDirection = 0;
    const UserInputs* inputs = nullptr;
    std::map<Ref<Interactables::Zipline>, PlankState> state;

    bool exitOnInput() const { return exitButton && inputs && inputs->Holding(exit); }
    bool Active() const;
    void Reset();

    // For the lines.
    void Enter(const AbilityManager& player, Interactables::Zipline& line, int segment);
    void OnEndEvent(const AbilityManager& player);
    /// True if the rider faces uphill.
    bool AutoSlideToCenter(int slopeUp, float slideSpeed, Vector2& velocity);
    /// A slide that runs off the end of a line fades over a second.
    void StartExitMomentum();
    void FadeExitMomentum(const AbilityManager& player, Vector2& velocity);

private:
    float counter = 0;          ///< Seconds into the slide, or into its fading.
    float gravityMomentum = 0;  ///< The speed of the slide.
    bool exitMomentum = false;
};

/// Lets the player ride zip lines.
class Ziplining final : public Ability {
    DESCRIBED(Ziplining);

public:
    ZipInfo zip;

private:
    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    bool TurnOffAbility(AbilityManager& player) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    float cancelled = 0;  ///< The game time until which no line catches it.
};

}  // namespace ThePlayer
}  // namespace Corvane::TaldorEngine
