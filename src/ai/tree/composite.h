#pragma once

#include "ai/tree/node.h"

namespace Corvane::TaldorEngine::AI {

/// What a composite's condition aborts: the composite itself once it stops holding, or the branches after it once it
/// starts to.
enum class InterruptType { None, ThisNode, LowerPriorityNodes, ThisAndLowerPriorityNodes };
/// Whether a running action among its children is cut off by an abort from a higher branch.
enum class OnInterruptType { TerminateImmediately, CancelInterruptAndComplete };

/// A node with children.
class Composite : public Node {
    DESCRIBED(Composite);

public:
    InterruptType canInterrupt = InterruptType::None;
    OnInterruptType onInterrupt = OnInterruptType::TerminateImmediately;
    std::vector<Ref<Node>> children;  ///< Highest priority first.
    Name defaultSignal = "Signal"_name;
    bool useSignal = false;  ///< It raises `defaultSignal` in each frame that it runs.

    NodeType nodeType() const override { return NodeType::Composite; }
    /// It has a condition that abort tests can ask about.
    virtual bool isInterruptType() const { return true; }
    bool canInterruptSelf() const { return Aborts(InterruptType::ThisNode); }
    bool canInterruptLowerNodes() const { return Aborts(InterruptType::LowerPriorityNodes); }

    /// Whether its condition holds: by default, its first child's. Where there is none to test the answer is
    /// `selfAbort`, which causes neither kind of abort.
    virtual bool InterruptLogic(Root& root, bool selfAbort);

protected:
    void WhenLoaded() override;
    void OnReset(bool skip, bool enteredState) override;

    /// Empty for a child that has no condition.
    static std::optional<bool> TestCondition(Node& child, Root& root, bool selfAbort);
    void InterruptCheck(Root& root);
    void RaiseSignal(Root& root) const;
    /// Runs the children from the current one on, for as long as they answer `goOn`.
    NodeState RunInOrder(Root& root, NodeState goOn);

    int currentChildIndex = 0;

private:
    bool Aborts(InterruptType kind) const {
        return canInterrupt == kind || canInterrupt == InterruptType::ThisAndLowerPriorityNodes;
    }
    bool HigherBranchIsReady(Root& root) const;
    void Adopt(Node& child);
};

/// A composite that runs only its first child, and changes its timing or its answer.
class Decorator : public Composite {
    DESCRIBED(Decorator);

public:
    NodeType nodeType() const final { return NodeType::Decorator; }
    bool isInterruptType() const override { return false; }

protected:
    NodeState RunFirstChild(Root& root) const { return children.front()->RunChild(root); }
};

}  // namespace Corvane::TaldorEngine::AI
