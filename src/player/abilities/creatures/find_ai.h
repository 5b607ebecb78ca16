#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::AI {
class AIFSM;
}

namespace Corvane::TaldorEngine::ThePlayer {

/// A call to the characters around: a press finds every AI state machine within `radius`, and if there are any the
/// player stands and raises `signal` for `time`, while after `delay` they all go to `newState`.
class FindAI final : public ResettingAbility {
    DESCRIBED(FindAI);

public:
    Name button;
    float time = 2;      ///< Seconds the signal is raised, and the player stands.
    float delay = 0.5f;  ///< Seconds before the state changes.
    float radius = 25;
    Name signal;
    Name newState = "NewState"_name;
    Event<> onFound;
    Event<> onFailed;
    Event<> onSignalComplete;
    Event<> onDelayComplete;

private:
    void WhenCreated() override;
    void Reset(AbilityManager& player) override;
    void EarlyExecute(AbilityManager& player, Vector2& velocity) override;
    bool IsAbilityRequired(AbilityManager&, Vector2&) override { return found && !pause; }
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void Search();
    /// Gives the found their new state once `delay` is up; true once it has.
    bool SendState();

    bool found = false;  ///< A call is under way.
    float signalCounter = 0;
    float delayCounter = 0;
    bool delaySet = false;
    bool signalSet = false;
    ColliderList results;
    std::vector<Ref<AI::AIFSM>> aiList;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
