/*
 * Keeps the parent links of a behaviour tree and supplies what composites share: condition tests,
 * aborts and the run in order. Loading adopts the children, and refuses a missing child, a second
 * parent or a loop. In its frame a composite may first call InterruptCheck, which looks back at
 * the branches before currentChildIndex, and then RunInOrder, which goes on from that index. A
 * reset sends the index to 0 and passes down to the children.
 */
#include "ai/tree/composite.h"

#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

DESCRIBE(Composite, Node, FIELDS(canInterrupt, onInterrupt, children, defaultSignal, useSignal, currentChildIndex));
DESCRIBE(Decorator, Composite);

void Composite::WhenLoaded() {
    for (Node* child : children) {
        if (!child) throw Platform::ContentError("one of its children is missing");
        Adopt(*child);
    }
}

/// Branches may share a leaf. With one parent for each composite, a loop shows in the chain of parents.
void Composite::Adopt(Node& child) {
    if (As<Composite>(&child) && child.nodeParent && child.GetParent() != this) {
        throw Platform::ContentError("a node with children cannot have two parents");
    }
    for (const Node* above = this; above; above = above->GetParent()) {
        if (above == &child) throw Platform::ContentError("a node cannot be among its own descendants");
    }
    child.nodeParent = this;
}

void Composite::OnReset(bool, bool) {
    currentChildIndex = 0;
    for (const Ref<Node>& child : children) child->Reset();
}

std::optional<bool> Composite::TestCondition(Node& child, Root& root, bool selfAbort) {
    // Calls the logic without RunChild, so the test neither records a state nor resets the child.
    if (child.nodeType() == NodeType::Conditional) return child.RunNodeLogic(root) == Success;
    auto* composite = As<Composite>(&child);
    if (composite && composite->isInterruptType()) return composite->InterruptLogic(root, selfAbort);
    return std::nullopt;
}

bool Composite::InterruptLogic(Root& root, bool selfAbort) {
    return children.empty() ? selfAbort : TestCondition(*children.front(), root, selfAbort).value_or(selfAbort);
}

void Composite::InterruptCheck(Root& root) {
    if (currentChildIndex == 0) return;
    if (HigherBranchIsReady(root)) root.foundInterrupt = root.interruptIndex;
    // Resetting here, ahead of RunInOrder, makes the same frame start again at the first child.
    if (canInterruptSelf() && !InterruptLogic(root, true)) Reset();
}

bool Composite::HigherBranchIsReady(Root& root) const {
    return std::any_of(children.begin(), children.begin() + currentChildIndex, [&](Node* child) {
        auto* branch = As<Composite>(child);
        return branch && branch->isInterruptType() && branch->canInterruptLowerNodes() &&
               branch->InterruptLogic(root, false);
    });
}

void Composite::RaiseSignal(Root& root) const {
    if (useSignal) root.signals->Set(defaultSignal);
}

NodeState Composite::RunInOrder(Root& root, NodeState goOn) {
    // Counted apart from the member, which a child that changes the machine's state puts back to 0.
    for (int index = currentChildIndex; index < std::ssize(children); currentChildIndex = ++index) {
        const NodeState result = children[index]->RunChild(root);
        // A child that answers Running leaves the index at its place: if child 1 of 3 does so, the
        // next frame resumes there.
        if (result != goOn) return result;
    }
    return goOn;
}

}  // namespace Corvane::TaldorEngine::AI
