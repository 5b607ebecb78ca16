/*
 * Drives one frame of a node: RunChild stores the answer of its logic, resets a finished node, and
 * lets a running action drop a found abort if its parent says so.
 */
#include "ai/tree/node.h"

#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Node, Component, WATCHED(nodeState, nodeState));
DESCRIBE(Action, Node);
DESCRIBE(Conditional, Node);

NodeState Node::RunChild(Root& root) {
    nodeState = RunNodeLogic(root);
    // Set after the logic, which therefore still sees IsFirstFrame throughout its first frame.
    nodeSetup = NodeSetup::CurrentlyRunning;
    if (nodeState != Running) {
        Reset();
    } else if (root.foundInterrupt != Root::noInterrupt && HoldsOffInterrupts()) {
        root.foundInterrupt = Root::noInterrupt;
    }
    return nodeState;
}

void Node::Reset(bool skip, bool enteredState) {
    nodeSetup = NodeSetup::NeedToInitialize;
    OnReset(skip, enteredState);
}

bool Node::HoldsOffInterrupts() const {
    const auto* parent = As<Composite>(GetParent());
    return nodeType() == NodeType::Action && parent &&
           parent->onInterrupt == OnInterruptType::CancelInterruptAndComplete;
}

}  // namespace Corvane::TaldorEngine::AI
