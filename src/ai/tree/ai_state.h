#pragma once

#include "ai/tree/node.h"

namespace Corvane::TaldorEngine::AI {

enum class AIStateType {
    Parallel,         ///< Every entry runs in every frame.
    Sequence,         ///< Each runs until it finishes, round and round.
    SequenceSucceed,  ///< Each runs until it succeeds.
};

/// An entry of a state: a node, and the states that its answers lead to.
struct StateNode {
    DESCRIBED(StateNode);

    Ref<Node> node;
    Name onSuccess;
    Name onFailure;
    // Off, the name above leads nowhere. On, it is taken as it stands, and an empty one keeps the state.
    bool goToSuccess = false;
    bool goToFailure = false;

    /// The state that `result` leads to, empty to stay; none when it leads nowhere and the state goes on.
    std::optional<Name> NextState(NodeState result) const;
    void WhenLoaded() const;
};

/// One state of a state machine.
struct AIState {
    DESCRIBED(AIState);

    std::vector<StateNode> action;
    Name stateName = "State Name"_name;
    Name defaultSignal = "Signal"_name;
    bool cantInterrupt = false;  ///< Neither ChangeStateCheckInterrupt nor a push back leaves it.
    bool useSignal = false;      ///< It raises `defaultSignal` in each frame that it runs.
    bool enabled = true;         ///< For a state that is always on.
    AIStateType type = AIStateType::Parallel;

    int childIndex = 0;  ///< The entry that a sequence is on.

    /// See Node::OnReset for `skip`.
    void Reset(bool skip = false);
    void ResetSkip() { Reset(true); }
    /// True if any of its nodes asks for the machine's first state.
    bool HardReset();
};

}  // namespace Corvane::TaldorEngine::AI
