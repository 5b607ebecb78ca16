/*
 * Runs an AI's frame, either as a tree of branches or as one state of a machine. Both copy
 * velocity, position and direction in, let the nodes work on them, and copy velocity and direction
 * back out. A tree runs every branch before it resets the one that an abort named, while a state
 * stops at the first entry that gives a next state.
 */
#include "ai/tree/root.h"

#include "ai/tree/ai_state.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Root, Composite, FIELDS(pause, pauseCollision, moveWithTranslate, selectInterrupt));

void Root::RunTree(Vector2& aiVelocity, int& aiDirection, Vector2 aiPosition) {
    onSurface = hasJumped = false;
    velocity = aiVelocity;
    position = aiPosition;
    direction = aiDirection;

    for (interruptIndex = 0; interruptIndex < std::ssize(children); ++interruptIndex) {
        nodeState = children[interruptIndex]->RunChild(*this);
    }
    HandleInterrupt();

    aiVelocity = velocity;
    aiDirection = direction;
}

void Root::HandleInterrupt() {
    // Taking the request also clears it, so it cannot reset the branch again a frame later.
    const int branch = std::exchange(foundInterrupt, noInterrupt);
    if (branch >= 0 && branch < std::ssize(children)) children[branch]->Reset();
}

Name Root::RunFSM(AIState& state, Vector2 aiPosition, Vector2& aiVelocity, int& aiDirection, bool reset) {
    if (state.useSignal) signals->Set(state.defaultSignal);
    if (reset) onSurface = hasJumped = false;
    aiState = &state;
    velocity = aiVelocity;
    position = aiPosition;
    direction = aiDirection;

    const Name next = state.type == AIStateType::Parallel ? RunFSMParallel(state) : RunFSMSequence(state);

    aiVelocity = velocity;
    aiDirection = direction;
    return next;
}

Name Root::RunFSMParallel(AIState& state) {
    for (StateNode& entry : state.action) {
        if (const std::optional<Name> next = entry.NextState(RunEntry(entry))) return *next;
    }
    return {};
}

Name Root::RunFSMSequence(AIState& state) {
    const int count = static_cast<int>(state.action.size());
    for (int index = state.childIndex; index < count; ++index) {
        const NodeState result = RunEntry(state.action[index]);
        if (result == Running) return {};
        if (const std::optional<Name> next = state.action[index].NextState(result)) return *next;
        if (result == Failure && state.type == AIStateType::SequenceSucceed) return {};
        // The remainder wraps after the last entry: of three, index 2 stores 0, so the next call
        // begins the state again.
        state.childIndex = (index + 1) % count;
    }
    return {};
}

NodeState Root::RunEntry(StateNode& entry) {
    stateNode = &entry;
    return entry.node->RunChild(*this);
}

}  // namespace Corvane::TaldorEngine::AI
