/*
 * Runs the current state and then the always states each frame, and switches by name, either when
 * a run returns one or when a node calls ChangeState. `currentState` points into the `state`
 * vector, so resizing that would leave it dangling.
 */
#include "ai/characters/ai_fsm.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(AIFSM, AIBase, FIELDS(state, alwaysState, resetState, resetToFirst), METHODS(ChangeStateSkipReset),
         WATCHED(currentState, CurrentStateName));

void AIFSM::RunStates() {
    const Vector2 position = GetTransform().PositionXY();
    // Kept in a local, because a node may change `currentState` during the run.
    if (AIState* running = currentState) {
        const Name next = Run(*running, position, true);
        // A node changed the state itself, and the entries after it still ran: nothing else would end their runs.
        if (currentState != running) running->ResetSkip();
        if (!next.IsEmpty()) ChangeState(next);
    }
    for (AIState& always : alwaysState) {
        if (always.enabled) Run(always, position, false);
    }
}

Name AIFSM::Run(AIState& which, Vector2 position, bool beginsFrame) {
    return root->RunFSM(which, position, velocity, signals.characterDirection, beginsFrame);
}

void AIFSM::ChangeStateCheckInterrupt(Name stateName) {
    if (!currentState || !currentState->cantInterrupt) ChangeState(stateName);
}

void AIFSM::SwitchTo(Name stateName, bool skip) {
    const auto next = std::ranges::find(state, stateName, &AIState::stateName);
    if (next == state.end()) return;
    // Both ends are reset, so the state left behind holds no half-finished run and the new one
    // starts fresh. An unknown name has returned before this.
    if (currentState) currentState->Reset(skip);
    next->Reset(skip);
    currentState = &*next;
}

void AIFSM::ResetAI() {
    if (!root) return;
    root->selectInterrupt = false;
    if (resetToActive && !Owner().IsActive()) Owner().SetActive(true);
    const bool nodeAsksForFirst = currentState && currentState->HardReset();
    // With no reason to go back to the first state, the current one carries on untouched.
    if (!nodeAsksForFirst && resetState.action.empty() && !resetToFirst) return;

    if (currentState) currentState->Reset();
    if (!resetState.action.empty()) RunResetState();
    currentState = FirstState();
}

void AIFSM::RunResetState() {
    // Otherwise the speed from before the reset would be added to the move below.
    velocity = Vector2::zero;
    Run(resetState, GetTransform().PositionXY(), true);
    // Execute is not running here, so the velocity set by the nodes is applied directly, without
    // collision: 50 at a delta of 0.02 moves it 1 unit.
    GetTransform().Move(velocity * Time::Delta());
    for (AIState& always : alwaysState) always.Reset();
}

}  // namespace Corvane::TaldorEngine::AI
