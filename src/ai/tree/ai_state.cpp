/*
 * Resets the nodes of a state and turns a node's result into the name of the state to enter next.
 */
#include "ai/tree/ai_state.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(StateNode, Record, FIELDS(node, onSuccess, onFailure, goToSuccess, goToFailure));
DESCRIBE(AIState, Record,
         FIELDS(action, stateName, defaultSignal, cantInterrupt, useSignal, enabled, childIndex, type));

std::optional<Name> StateNode::NextState(NodeState result) const {
    if (result == NodeState::Success && goToSuccess) return onSuccess;
    if (result == NodeState::Failure && goToFailure) return onFailure;
    return std::nullopt;
}

void StateNode::WhenLoaded() const {
    // Reset and HardReset use the node without a null check, so an entry lacking one is refused at
    // load.
    if (!node) throw Platform::ContentError("\"node\" is missing");
}

void AIState::Reset(bool skip) {
    childIndex = 0;
    for (const StateNode& entry : action) entry.node->Reset(skip, true);
}

bool AIState::HardReset() {
    childIndex = 0;
    bool backToFirst = false;
    // The |= does not short-circuit, so the remaining nodes are reset even after one has returned
    // true.
    for (const StateNode& entry : action) backToFirst |= entry.node->HardReset();
    return backToFirst;
}

}  // namespace Corvane::TaldorEngine::AI
