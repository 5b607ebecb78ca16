/*
 * Steers which node or state comes next, and leaves the AI's movement alone. Most of these nodes
 * do their work through the answer they return: fixed, random or counted. The SelectInterrupt pair
 * also sets a flag on the root. BranchOnObjectTag works the other way round: running it does
 * nothing but succeed, and an event makes it change the state.
 */
#include "ai/characters/ai_fsm.h"

namespace Corvane::TaldorEngine::AI {

struct BranchTo {
    DESCRIBED(BranchTo);

    Name tag;
    Name state;
};
DESCRIBE(BranchTo, Record, FIELDS(tag, state));

/// Sends a state machine to a state chosen by the tag of whoever hit it. Wire a damage event to ActivateBranch.
class BranchOnObjectTag final : public Action {
    DESCRIBED(BranchOnObjectTag);

public:
    std::vector<BranchTo> branch;
    EventEffect onBranch;
    Ref<Transform> id;  ///< Kept with the scene; nothing reads it.

    void ActivateBranch(ImpactPacket& packet) {
        // The state machine is looked up in WhenStarted, so a hit before that, or on an owner
        // without one, is ignored.
        if (!packet.attacker || !parent) return;
        // The first entry with the tag wins, so a second one for the same tag is not reached.
        const auto found = std::ranges::find(branch, packet.attacker->Owner().Tag(), &BranchTo::tag);
        if (found == branch.end()) return;
        parent->ChangeState(found->state);
        // Raised after the change of state has been asked for, and only if a tag matched.
        onBranch.Raise(packet);
    }

private:
    void WhenStarted() override { parent = Owner().Find<AIFSM>(); }
    NodeState RunNodeLogic(Root&) override { return Success; }

    Ref<AIFSM> parent;
};
DESCRIBE(BranchOnObjectTag, Action, FIELDS(branch, onBranch, id), METHODS(ActivateBranch));

/// Succeeds, so that its entry's `onSuccess` takes effect.
class GoToNextState final : public Action {
    DESCRIBED(GoToNextState);

private:
    NodeState RunNodeLogic(Root&) override { return Success; }
};
DESCRIBE(GoToNextState, Action);

class ReturnFailure final : public Conditional {
    DESCRIBED(ReturnFailure);
};
DESCRIBE(ReturnFailure, Conditional);

class Probability final : public Action {
    DESCRIBED(Probability);

public:
    float probability = 0.5f;

private:
    NodeState RunNodeLogic(Root&) override { return SuccessIf(Random::Value() <= probability); }
};
DESCRIBE(Probability, Action, FIELDS(probability));

/// Lasts that many frames.
class Repeat final : public Action {
    DESCRIBED(Repeat);

public:
    int repeat = 2;

private:
    NodeState RunNodeLogic(Root&) override {
        // The first frame counts as 1, so a repeat of 2 runs on frame one and ends on frame two; 1
        // or less ends at once.
        counter = IsFirstFrame() ? 1 : counter + 1;
        return RunningUntil(counter >= repeat);
    }

    int counter = 0;
};
DESCRIBE(Repeat, Action, FIELDS(repeat));

/// Fails until it has been run that many times since its state was entered.
class RepeatState final : public Action {
    DESCRIBED(RepeatState);

public:
    int repeat = 2;

private:
    NodeState RunNodeLogic(Root&) override {
        // Counting stops at the goal, so it cannot overflow. With a repeat of 2 the runs give
        // Failure, Success, then Success until the state is entered again.
        if (counter < repeat) ++counter;
        return SuccessIf(counter >= repeat);
    }

    void OnReset(bool, bool enteredState) override {
        // Other resets must leave the count alone, or it would not add up over several runs in one
        // state.
        if (enteredState) counter = 0;
    }

    int counter = 0;
};
DESCRIBE(RepeatState, Action, FIELDS(repeat));

class SkipAFrame final : public Action {
    DESCRIBED(SkipAFrame);

private:
    NodeState RunNodeLogic(Root&) override { return RunningUntil(!IsFirstFrame()); }
};
DESCRIBE(SkipAFrame, Action);

template <bool on>
class SelectInterrupt : public Action {
    NodeState RunNodeLogic(Root& root) final {
        root.selectInterrupt = on;
        return NodeState::Success;
    }
};

class SelectInterruptOn final : public SelectInterrupt<true> {
    DESCRIBED(SelectInterruptOn);
};
DESCRIBE(SelectInterruptOn, Action);

class SelectInterruptOff final : public SelectInterrupt<false> {
    DESCRIBED(SelectInterruptOff);
};
DESCRIBE(SelectInterruptOff, Action);

}  // namespace Corvane::TaldorEngine::AI
