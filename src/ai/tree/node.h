#pragma once

#include "platform/prelude.h"

// Some nodes are named like a class or namespace further out, which they hide here. Write the hidden one with its
// namespace, even in a file that does not see the node: `Corvane::Clock::Timer`, `Corvane::LetsWiggle`,
// `Interactables::HighJump`.

namespace Corvane::TaldorEngine::AI {

class Root;

enum class NodeState { Failure, Running, Success };
enum class NodeSetup { NeedToInitialize, CurrentlyRunning };
enum class NodeType { Composite, Action, Decorator, Conditional };

constexpr NodeState SuccessIf(bool holds) { return holds ? NodeState::Success : NodeState::Failure; }
constexpr NodeState RunningUntil(bool done) { return done ? NodeState::Success : NodeState::Running; }

/// One piece of an AI's behaviour. A run lasts from its first frame until it answers Success or Failure, or is cut off.
/// A node that lacks a reference it needs fails quietly.
class Node : public Component {
    DESCRIBED(Node);

public:
    using enum NodeState;

    NodeSetup nodeSetup = NodeSetup::NeedToInitialize;
    NodeState nodeState = Failure;  ///< Of its last frame.
    Ref<Node> nodeParent;           ///< The composite that lists it; none for an entry of a state.
    bool completed = false;         ///< It has finished in the present run of its Parallel.

    /// Runs one frame of it, and resets it if that finished the run.
    NodeState RunChild(Root& root);
    void Reset(bool skip = false, bool enteredState = false);

    virtual NodeType nodeType() const = 0;
    /// False: conditional aborts go through Composite::InterruptLogic, and no node searches its children itself.
    virtual bool InterruptSearch(Root& /*root*/, const std::vector<Ref<Node>>& /*children*/) { return false; }
    /// One frame's work. Only abort tests call it without RunChild.
    virtual NodeState RunNodeLogic(Root& /*root*/) { return Failure; }
    /// The level is reset while its state is the current one. True sends the machine back to its first state.
    virtual bool HardReset() { return false; }
    Node* GetParent() const { return nodeParent; }

protected:
    /// Also comes when the node has not run, so it must undo only what a run has done. `enteredState`: the machine
    /// enters or leaves the state that lists it. `skip`: that change spares whatever caused it.
    virtual void OnReset(bool /*skip*/, bool /*enteredState*/) {}

    bool IsFirstFrame() const { return nodeSetup == NodeSetup::NeedToInitialize; }

    /// Fills an empty reference from the node's own object. Null if that has none either.
    template <class T>
    T* OwnIfEmpty(Ref<T>& reference) const {
        if (!reference) reference = Owner().Find<T>();
        return reference;
    }

private:
    bool HoldsOffInterrupts() const;
};

/// A leaf that does something.
class Action : public Node {
    DESCRIBED(Action);

public:
    NodeType nodeType() const final { return NodeType::Action; }
};

/// A leaf that tests something, and so can abort other branches.
class Conditional : public Node {
    DESCRIBED(Conditional);

public:
    NodeType nodeType() const final { return NodeType::Conditional; }
};

}  // namespace Corvane::TaldorEngine::AI
