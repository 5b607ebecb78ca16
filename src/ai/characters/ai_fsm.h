#pragma once

#include "ai/characters/ai_base.h"
#include "ai/tree/ai_state.h"

namespace Corvane::TaldorEngine::AI {

/// An AI that is in one state at a time.
class AIFSM final : public AIBase {
    DESCRIBED(AIFSM);

public:
    // Not to be resized once it runs.
    std::vector<AIState> state;        ///< It starts in the first.
    std::vector<AIState> alwaysState;  ///< Run after the current one, in every frame. The states they name are ignored.
    AIState resetState;                ///< If it has entries, a level reset runs it once and goes to the first state.
    bool resetToFirst = false;         ///< A level reset goes to the first state even if it has none.

    AIState* currentState = nullptr;

    /// The new state runs from the next frame on. The current one's name starts it over; an unknown name does nothing.
    void ChangeState(Name stateName) override { SwitchTo(stateName, false); }
    void ChangeStateCheckInterrupt(Name stateName) override;
    /// For a node that must live through the change that it causes.
    void ChangeStateSkipReset(Name stateName) { SwitchTo(stateName, true); }
    Name CurrentStateName() const { return currentState ? currentState->stateName : Name(); }
    void ResetAI() override;

private:
    void Initialize() override { currentState = FirstState(); }
    void Think() override { RunStates(); }

    AIState* FirstState() { return state.empty() ? nullptr : &state.front(); }
    void RunStates();
    Name Run(AIState& which, Vector2 position, bool beginsFrame);
    void SwitchTo(Name stateName, bool skip);
    void RunResetState();
};

}  // namespace Corvane::TaldorEngine::AI
