#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

/// Runs its children in order until one fails.
class Sequence final : public Composite {
    DESCRIBED(Sequence);

private:
    NodeState RunNodeLogic(Root& root) override {
        InterruptCheck(root);
        RaiseSignal(root);
        return RunInOrder(root, Success);
    }
};
DESCRIBE(Sequence, Composite);

/// A sequence whose children are shuffled for each run.
class RandomSequence final : public Composite {
    DESCRIBED(RandomSequence);

private:
    NodeState RunNodeLogic(Root& root) override {
        RaiseSignal(root);
        if (IsFirstFrame()) Shuffle();
        return RunInOrder(root, Success);
    }

    void Shuffle() {
        for (int count = static_cast<int>(children.size()); count > 1; --count) {
            std::swap(children[Random::Range(0, count)], children[count - 1]);
        }
    }
};
DESCRIBE(RandomSequence, Composite);

/// Runs the other children for as long as the first is running, and answers as that one does.
class RunIf final : public Composite {
    DESCRIBED(RunIf);

private:
    NodeState RunNodeLogic(Root& root) override {
        RaiseSignal(root);
        const NodeState result = children.empty() ? Failure : children.front()->RunChild(root);
        if (result != Running) return result;
        for (const Ref<Node>& child : std::span(children).subspan(1)) child->RunChild(root);
        return Running;
    }
};
DESCRIBE(RunIf, Composite);

/// A composite whose condition holds if that of any child does.
class Alternatives : public Composite {
    bool InterruptLogic(Root& root, bool selfAbort) final {
        const auto holds = [&](const Ref<Node>& child) {
            return TestCondition(*child, root, selfAbort).value_or(selfAbort);
        };
        return children.empty() ? selfAbort : std::ranges::any_of(children, holds);
    }
};

/// Runs its children in order until one succeeds.
class Selector final : public Alternatives {
    DESCRIBED(Selector);

private:
    NodeState RunNodeLogic(Root& root) override {
        InterruptCheck(root);
        RaiseSignal(root);
        return RunInOrder(root, Failure);
    }
};
DESCRIBE(Selector, Composite);

/// Runs one child, drawn anew for each run.
class RandomSelector final : public Alternatives {
    DESCRIBED(RandomSelector);

private:
    NodeState RunNodeLogic(Root& root) override {
        if (children.empty()) return Failure;
        RaiseSignal(root);
        if (IsFirstFrame()) currentChildIndex = Random::Range(0, static_cast<int>(children.size()));
        return children[currentChildIndex]->RunChild(root);
    }
};
DESCRIBE(RandomSelector, Composite);

/// Runs each child once, side by side. In the frame after the last has finished, it succeeds if any did.
class Parallel final : public Alternatives {
    DESCRIBED(Parallel);

private:
    NodeState RunNodeLogic(Root& root) override {
        if (IsFirstFrame()) {
            atLeastOneChildSucceeded = false;
            for (const Ref<Node>& child : children) child->completed = false;
        }
        RaiseSignal(root);
        bool ranAny = false;
        for (const Ref<Node>& child : children) {
            if (child->completed) continue;
            const NodeState result = child->RunChild(root);
            child->completed = result != Running;
            atLeastOneChildSucceeded |= result == Success;
            ranAny = true;
        }
        return ranAny ? Running : SuccessIf(atLeastOneChildSucceeded);
    }

    bool atLeastOneChildSucceeded = false;
};
DESCRIBE(Parallel, Composite);

namespace {

struct Tally {
    std::size_t succeeded = 0;
    NodeState otherwise = NodeState::Failure;  ///< Running, if any child is.
};

Tally RunAll(const std::vector<Ref<Node>>& children, Root& root) {
    Tally tally;
    for (const Ref<Node>& child : children) {
        const NodeState result = child->RunChild(root);
        if (result == NodeState::Success) ++tally.succeeded;
        if (result == NodeState::Running) tally.otherwise = result;
    }
    return tally;
}

}  // namespace

/// Runs every child in every frame, until any succeeds or all fail.
class ParallelSuccess final : public Alternatives {
    DESCRIBED(ParallelSuccess);

private:
    NodeState RunNodeLogic(Root& root) override {
        RaiseSignal(root);
        const Tally tally = RunAll(children, root);
        return tally.succeeded > 0 ? Success : tally.otherwise;
    }
};
DESCRIBE(ParallelSuccess, Composite);

/// Runs every child in every frame, until all succeed in the same one or none is running.
class ParallelSuccessAll final : public Composite {
    DESCRIBED(ParallelSuccessAll);

private:
    NodeState RunNodeLogic(Root& root) override {
        RaiseSignal(root);
        const Tally tally = RunAll(children, root);
        return tally.succeeded == children.size() ? Success : tally.otherwise;
    }

    /// All its conditions must hold; against aborting itself, only those before its first action.
    bool InterruptLogic(Root& root, bool selfAbort) override {
        for (const Ref<Node>& child : children) {
            const std::optional<bool> holds = TestCondition(*child, root, selfAbort);
            if (holds == false) return false;
            if (!holds && selfAbort) return true;
        }
        return selfAbort || !children.empty();
    }
};
DESCRIBE(ParallelSuccessAll, Composite);

}  // namespace Corvane::TaldorEngine::AI
