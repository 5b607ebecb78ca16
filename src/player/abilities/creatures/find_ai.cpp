/*
 * Runs a call to nearby AI characters, from the button press to their change of state. A
 * successful search sets `found`, which makes the ability required; two timers then run side by
 * side, one for the signal and one for the delay, and Reset ends the call once both are done.
 */
#include "player/abilities/creatures/find_ai.h"

#include "ai/characters/ai_fsm.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

/// Colliders beyond these, in range, go unseen.
constexpr std::size_t maxResults = 200;

}  // namespace

DESCRIBE(FindAI, Ability,
         FIELDS(button, time, delay, radius, signal, newState, onFound, onFailed, onSignalComplete, onDelayComplete),
         WATCHED(found, found));

void FindAI::WhenCreated() {
    results.reserve(maxResults);
    aiList.reserve(maxResults);
}

void FindAI::Reset(AbilityManager&) {
    found = delaySet = signalSet = false;
    signalCounter = delayCounter = 0;
}

void FindAI::EarlyExecute(AbilityManager& player, Vector2&) {
    // A press during a call is ignored, so its timers and list are not restarted.
    if (pause || found || !player.inputs.Pressed(button)) return;
    Reset(player);
    Search();
}

void FindAI::Search() {
    aiList.clear();
    Physics::OverlapCircle(GetTransform().PositionXY(), radius, ContactFilter(), results);
    for (std::size_t i = 0; i < std::min(results.size(), maxResults); ++i) {
        if (auto* ai = results[i]->Owner().Find<AI::AIFSM>()) aiList.emplace_back(ai);
    }
    found = !aiList.empty();
    (found ? onFound : onFailed).Raise();
}

void FindAI::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    signalCounter += Time::Delta();
    delayCounter += Time::Delta();
    if (!signalSet) {
        velocity.x = 0;
        player.signals.Set(signal);
        if (signalCounter >= time) {
            signalSet = true;
            onSignalComplete.Raise();
        }
    }
    // SendState stands first so that it runs while the signal is still up. With a `time` of 2 and
    // a `delay` of 0.5, the states change at 0.5 s and the call ends at 2 s; with a `delay` of 3,
    // the player moves freely from 2 s on.
    if (SendState() && signalSet) Reset(player);
}

bool FindAI::SendState() {
    if (delaySet) return true;
    if (delayCounter < delay) return false;
    for (AI::AIFSM* ai : aiList) {
        if (ai) ai->ChangeState(newState);
    }
    delaySet = true;
    aiList.clear();
    onDelayComplete.Raise();
    return true;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
