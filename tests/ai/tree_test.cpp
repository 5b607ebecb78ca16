/*
 * Runs small behaviour trees and state machines, written as JSON, and checks which nodes ran in
 * which frame. Scripted actions play fixed answers and add their letters to one shared string; the
 * fixture clears it, steps the frames and ends each with a space, so "AB bC " shows what ran, in
 * what order, and whether a run began or went on. A test spawns its AI first, steps it, and
 * changes flags or states between the steps. The later tests look at the position, health and
 * collision that a run leaves behind.
 */
#include <fmt/format.h>

#include <set>

#include "ai/ai_fixture.h"
#include "ai/characters/ai_fsm.h"
#include "core/level/world_manager.h"
#include "platform/render/sprite_renderer.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::AI {
namespace {

// Global, because the actions are made from JSON and are given no pointer to the test. It outlives
// a test, so it has to be cleared before letters are compared.
std::string trace;

/// Writes its letter, a capital in the first frame of a run, and gives its answers in turn; the last one for ever.
class ScriptedAction final : public Action {
    DESCRIBED(ScriptedAction);

    std::string says;  ///< The letter, a colon and the answers: "a:RRS".

private:
    NodeState RunNodeLogic(Root&) override {
        trace += IsFirstFrame() ? static_cast<char>(std::toupper(says[0])) : says[0];
        // The answers start at index 2, after the letter and the colon. With "a:RF", `next` goes
        // 2, 3, 4 while the index stops at 3, so F repeats.
        const char answer = says[std::min(next++, says.size() - 1)];
        return answer == 'R' ? Running : SuccessIf(answer == 'S');
    }

    // Not set back when the action starts anew: "b:RRS", run to its end and started again, answers
    // S at once.
    std::size_t next = 2;
};
DESCRIBE(ScriptedAction, Action, FIELDS(says));

class ScriptedRecovery final : public Action {
    DESCRIBED(ScriptedRecovery);

private:
    NodeState RunNodeLogic(Root&) override {
        // Clears the flag in the middle of a step, so the nodes after it in that step run with it
        // already off.
        Owner().Require<AIBase>().slowDownActive = false;
        return Success;
    }
};
DESCRIBE(ScriptedRecovery, Action);

class ScriptedRestart final : public Action {
    DESCRIBED(ScriptedRestart);

private:
    // With true, a level reset sends the machine back to its first state.
    bool HardReset() override { return true; }
};
DESCRIBE(ScriptedRestart, Action);

std::string Act(std::string_view says) { return fmt::format(R"({{"type": "ScriptedAction", "says": "{}"}})", says); }

// `members` goes in as it is, so it has to bring its own trailing comma, as in `"repeat": 3,`.
std::string Branch(std::string_view type, const std::vector<std::string>& children, std::string_view members = "") {
    return fmt::format(R"({{"type": "{}", {} "children": [{}]}})", type, members, fmt::join(children, ","));
}

const std::string flag = R"({"type": "BoolVariable", "id": "flag"})";
// Refers to the variable by its id, so a tree with this condition has to be spawned together with
// `flag`.
const std::string flagIsSet = R"({"type": "VariableLogic", "variable": "#flag", "logic": "IsTrue"})";

class AITreeTest : public AITest {
protected:
    /// What the scripted actions wrote, with a space after each frame.
    std::string Trace(int frames) {
        trace.clear();
        for (; frames > 0; --frames) {
            Step();
            trace += ' ';
        }
        return trace;
    }

    void SetFlag(bool value) const { Get<Blackboard>("AI").Set(value); }
    AIFSM& Machine() const { return Get<AIFSM>("AI"); }
};

TEST_F(AITreeTest, CompositesAndDecoratorsRunTheirChildrenAndAnswer) {
    // A sixteenth is exact in binary, so the 0.125 s of the timed rows is two whole frames. Delay
    // answers R for both without its child, then gives the child's R and S: "RRRS".
    frameTime = 1.f / 16;
    // A row is stepped once per letter of `answers`. The first: frame 1 runs A (S) and B (R) and
    // answers R; frame 2 runs b (R); frame 3 runs b (S) and C (S) and answers S; frame 4 starts
    // over with A (S), B (S, its last answer) and C (F) and answers F.
    const struct {
        std::string tree;
        // A capital in the middle shows a run started anew: AlwaysFail turns its child's R into F
        // and ends the run, so the next frame writes A again.
        std::string runs;
        // May differ from the child's answers: Repeater calls its child three times a frame, so R,
        // R, R gives R in frame 1 and S, S, S gives S in frame 2.
        std::string answers;
    } cases[] = {
        {Branch("Sequence", {Act("a:S"), Act("b:RRS"), Act("c:SF")}), "ABbbCABC", "RRSF"},
        {Branch("Selector", {Act("a:F"), Act("b:RFS"), Act("c:F")}), "ABbCAB", "RFS"},
        {Branch("RunIf", {Act("a:RRF"), Act("b:R")}), "ABabaA", "RRFF"},
        {Branch("Parallel", {Act("a:F"), Act("b:RSF")}), "ABbAB", "RRSRF"},
        {Branch("ParallelSuccess", {Act("a:F"), Act("b:RSF")}), "ABAbAB", "RSF"},
        {Branch("ParallelSuccessAll", {Act("a:S"), Act("b:RSF")}), "ABAbAB", "RSF"},
        {Branch("Inverter", {Act("a:RSF")}), "AaA", "RFS"},
        {Branch("AlwaysFail", {Act("a:R")}), "AA", "FF"},
        {Branch("UntilFail", {Act("a:SRF")}), "AAa", "RRS"},
        {Branch("UntilSuccess", {Act("a:FRS")}), "AAa", "RRS"},
        {Branch("Repeater", {Act("a:RRRS")}, R"("repeat": 3,)"), "AaaaAA", "RS"},
        {Branch("Delay", {Act("a:RS")}, R"("delay": 0.125,)"), "Aa", "RRRS"},
        {Branch("RepeatTimer", {Act("a:S")}, R"("timer": 0.125, "$type": "Random",)"), "AA", "RRRR"},
        {Branch("Timer", {Act("a:F")}, R"("wait": 0.125,)"), "AAAA", "RSRS"},
        {Branch("RandomSelector", {}), "", "F"},
        {Branch("Inverter", {}), "", "F"},
    };
    for (const auto& each : cases) {
        SpawnTree(each.tree);
        trace.clear();
        EXPECT_EQ(Answers(each.answers.size()), each.answers) << each.tree;
        EXPECT_EQ(trace, each.runs) << each.tree;
    }
}

TEST_F(AITreeTest, RandomCompositesTryEveryChoice) {
    const auto outcomes = [&](std::string_view type) {
        SpawnTree(Branch(type, {Act("a:S"), Act("b:S"), Act("c:S")}));
        std::set<std::string> seen;
        // If the draws are even and independent, 100 runs miss one of the six orders with a chance
        // of about 6 * (5/6)^100, less than one in ten million.
        for (int run = 0; run < 100; ++run) seen.insert(Trace(1));
        return seen;
    };
    // The set is sorted, so the expected texts must be in alphabetical order.
    EXPECT_THAT(outcomes("RandomSelector"), ElementsAre("A ", "B ", "C "));
    EXPECT_THAT(outcomes("RandomSequence"), ElementsAre("ABC ", "ACB ", "BAC ", "BCA ", "CAB ", "CBA "));
}

TEST_F(AITreeTest, AHigherBranchRestartsOnlyItsOwnRootBranchAtTheEndOfTheFrame) {
    const std::string urgent = Branch("Sequence", {flagIsSet, Act("u:R")}, R"("canInterrupt": "LowerPriorityNodes",)");
    // x runs beside the selector and shows whether its restart touches the neighbour.
    SpawnTree(Act("x:R") + "," + Branch("Selector", {urgent, Act("i:R")}), flag);
    EXPECT_EQ(Trace(2), "XI xi ");
    SetFlag(true);
    // The first frame with the flag still runs i; u starts in the next, while x goes on in lower
    // case.
    EXPECT_EQ(Trace(3), "xi xU xu ");
    SetFlag(false);
    EXPECT_EQ(Trace(1), "xu ") << "it does not abort itself";

    SpawnTree(Branch("Selector", {urgent, Act("i:RRRS")}, R"("onInterrupt": "CancelInterruptAndComplete",)"), flag);
    // Uses up the first R of "i:RRRS". The interrupt waits for the S, so U comes in the fourth
    // frame after the flag and not the second.
    Step();
    SetFlag(true);
    EXPECT_EQ(Trace(4), "i i i U ");
}

TEST_F(AITreeTest, ASequenceAbortsItselfInTheFrameInWhichItsConditionFails) {
    const std::string guarded =
        Branch("Sequence", {Branch("Inverter", {flagIsSet}), Act("a:R")}, R"("canInterrupt": "ThisNode",)");
    SpawnTree(Branch("Selector", {guarded, Act("b:R")}, R"("canInterrupt": "ThisNode",)"), flag);
    EXPECT_EQ(Trace(2), "A a ");
    SetFlag(true);
    // No a comes before B: unlike the restart of a lower branch, this one does not wait for the
    // end of the frame.
    EXPECT_EQ(Trace(2), "B b ");
}

TEST_F(AITreeTest, BrokenTreesAreRefusedAsTheyLoad) {
    // The first tree contains itself and would never end; the second has a child that is no node.
    for (const char* tree :
         {R"({"type": "Sequence", "id": "a", "children": [{"type": "Selector", "children": ["#a"]}]})",
          R"({"type": "Sequence", "children": [null]})"}) {
        EXPECT_THROW(SpawnTree(tree), Platform::ContentError) << tree;
    }
    EXPECT_THROW(Spawn("AIFSM", {R"("root": {}, "state": [{"action": [{}]}])"}), Platform::ContentError);
}

TEST_F(AITreeTest, StatesRunTheirEntriesByTheirType) {
    // b answers R, F, S. Parallel runs all entries each frame. Sequence waits at a running entry
    // but passes a failed one, so frame 2 gives "bC". SequenceSucceed stays at the failed entry
    // and starts it anew in frame 3, giving "BC".
    for (const auto& [type, runs] :
         {std::pair{"Parallel", "ABC AbC ABC "}, {"Sequence", "AB bC ABC "}, {"SequenceSucceed", "AB b BC "}}) {
        Spawn(
            "AIFSM",
            {fmt::format(
                R"("root": {{}}, "state": [{{"type": "{}", "action": [{{"node": {}}}, {{"node": {}}}, {{"node": {}}}]}}])",
                type, Act("a:S"), Act("b:RFS"), Act("c:S"))});
        EXPECT_EQ(Trace(3), runs) << type;
    }
}

TEST_F(AITreeTest, AnEntryLeadsOnlyWhereItsFlagSaysAndAnEmptyNameWithTheFlagHoldsTheStateInPlace) {
    // The first entry names a state without its flag; the second has the flag and no name.
    const struct {
        const char* type;
        const char* answer;
        const char* leads;
        // c never appears, as the second entry ends the state's frame. Parallel begins again at A
        // in frame 2; Sequence stays at B.
        const char* runs;
    } cases[] = {
        {"Parallel", "S", R"("onSuccess": "Other")", "AB AB "},
        {"Parallel", "F", R"("onFailure": "Other")", "AB AB "},
        {"Sequence", "S", R"("onSuccess": "Other")", "AB B "},
        {"Sequence", "F", R"("onFailure": "Other")", "AB B "},
    };
    for (const auto& each : cases) {
        const bool succeeds = each.answer[0] == 'S';
        Spawn("AIFSM", {fmt::format(R"("root": {{}}, "state": [
            {{"stateName": "First", "type": "{}", "action": [{{"node": {}, {}}},
                {{"node": {}, "{}": true}}, {{"node": {}}}]}},
            {{"stateName": "Other"}}])",
                                    each.type, Act(fmt::format("a:{}", each.answer)), each.leads,
                                    Act(fmt::format("b:{}", each.answer)), succeeds ? "goToSuccess" : "goToFailure",
                                    Act("c:S"))});
        EXPECT_EQ(Trace(2), each.runs) << each.type << ' ' << each.answer;
        EXPECT_EQ(Machine().CurrentStateName(), "First"_name) << each.type << ' ' << each.answer;
    }
}

TEST_F(AITreeTest, AMachineChangesStateAndIsPutBackByALevelReset) {
    Spawn("AIFSM", {fmt::format(R"("root": {{}}, "resetToActive": true,
        "state": [
            {{"stateName": "Wait", "action": [{{"node": {{"type": "RepeatState"}}, "onSuccess": "Busy", "goToSuccess": true}}, {{"node": {}}}]}},
            {{"stateName": "Busy", "cantInterrupt": true, "action": [{{"node": {}}}]}}],
        "alwaysState": [{{"action": [{{"node": {}, "onSuccess": "Wait", "goToSuccess": true}}]}}, {{"enabled": false, "action": [{{"node": {}}}]}}],
        "resetState": {{"action": [{{"node": {{"type": "Move", "velocity": [60, 0]}}}}]}})",
                                Act("w:R"), Act("b:R"), Act("x:S"), Act("y:S"))});
    // Frame 2 leaves for Busy before w runs, and Busy starts in frame 3. x asks for Wait there
    // too, but Busy cannot be interrupted, so b goes on in frame 4. y is in a disabled state and
    // stays silent.
    EXPECT_EQ(Trace(4), "WX X BX bX ");
    Machine().ChangeStateCheckInterrupt("Wait"_name);
    Machine().ChangeState("Unknown"_name);
    EXPECT_EQ(Trace(1), "bX ");
    // Unlike ChangeStateCheckInterrupt, this does not ask whether Busy may be interrupted, and it
    // restarts even the current state: hence the capital B.
    Machine().ChangeState("Busy"_name);
    EXPECT_EQ(Trace(1), "BX ");

    At("AI").SetActive(false);
    EXPECT_EQ(Trace(1), " ");
    WorldManager::get->ResetAll();
    // The reset state's move ran for one frame inside the reset: 60 units a second for 1/60 s is
    // 1.
    EXPECT_THAT(Position(), IsNear(Vector2(1, 0), 1e-4f));
    EXPECT_EQ(Trace(3), "WX X BX ");
}

TEST_F(AITreeTest, AStateThatIsLeftInTheMiddleOfItsFrameIsLeftClean) {
    // The second entry changes the state while First is still being run. The KillAI after it must
    // not start, or `pauseCollision` would be set.
    Spawn("AIFSM", {fmt::format(R"("root": {{}}, "resetToFirst": true, "state": [
            {{"stateName": "First", "type": "Sequence", "action": [{{"node": {}}},
                {{"node": {{"type": "OnEvent", "onEvent": [{{"call": "AIFSM.ChangeState", "with": "Second"}}]}}}},
                {{"node": {{"type": "KillAI"}}}}]}},
            {{"stateName": "Second", "action": [{{"node": {}}}]}}])",
                                Act("a:S"), Act("b:R"))});
    EXPECT_EQ(Trace(2), "A B ");
    EXPECT_FALSE(Brain().root->pauseCollision);
    WorldManager::get->ResetAll();
    EXPECT_EQ(Trace(2), "A B ");
}

TEST_F(AITreeTest, ANodeCanSendItsMachineBackOnALevelResetWhichEndsTheRunsBesideIt) {
    Spawn("AIFSM", {R"("root": {}, "state": [{"stateName": "First"},
        {"stateName": "Gone", "action": [{"node": {"type": "ScriptedRestart"}}, {"node": {"type": "KillAI"}}]}])"});
    Machine().ChangeState("Gone"_name);
    Step();
    // Shows that KillAI has taken effect, so that the false after the reset proves its run was
    // undone.
    EXPECT_TRUE(Brain().root->pauseCollision);
    WorldManager::get->ResetAll();
    EXPECT_EQ(Machine().CurrentStateName(), "First"_name);
    EXPECT_FALSE(Brain().root->pauseCollision);
}

TEST_F(AITreeTest, APausedAIKeepsItsPushAndARemovedOneReturnsWhenEnabled) {
    SpawnTree(Branch("Sequence", {flagIsSet, R"({"type": "EnableTree", "remove": true})"}) + "," + Act("a:R"), flag);
    Brain().externalVelocity = {60, 0};
    Brain().Pause(true);
    EXPECT_EQ(Trace(2), "  ");
    Brain().Pause(false);
    Step(2);
    // The push lasts one frame and moves the AI by 60 / 60 = 1. The paused frames must not use it
    // up, and the second step must not add to it.
    EXPECT_NEAR(Position().x, 1, 1e-4f);

    SetFlag(true);
    EXPECT_EQ(Trace(2), "a  ");
    SetFlag(false);
    Brain().SetEnabled(false);
    Brain().SetEnabled(true);
    // A small letter: the run goes on where the removal stopped it.
    EXPECT_EQ(Trace(1), "a ");
}

TEST_F(AITreeTest, ASlowDownThatEndsMidStepDoesNotReachTheNextAI) {
    const std::string move = R"({"type": "Move", "velocity": [60, 0]})";
    // Slow's recovery ends the slow-down before its move, yet Slow still moves by half, 0.5: the
    // scale holds to the end of its step. The other AI must move the full 1.
    SpawnTree(move, "",
              R"({"name": "Slow", "components": [{"type": "AITree", "$type": "NoCollisionChecks",
                            "slowDownActive": true, "timeScaleIntensity": 0.5,
                            "root": {"children": [{"type": "ScriptedRecovery"}, )" +
                  move + "]}}]}");
    Step();
    EXPECT_NEAR(PositionOf("Slow").x, 0.5f, 1e-4f);
    EXPECT_NEAR(Position().x, 1, 1e-4f);
}

TEST_F(AITreeTest, ContactDamageHeedsDifficultyLayersAndItsPause) {
    const auto victim = [](std::string_view layer) {
        return fmt::format(R"({{"name": "{0}", "layer": "{0}", "components": [{{"type": "BoxCollider"}},
                               {{"type": "Health", "currentValue": 10, "recoveryTime": 5}}]}})",
                           layer);
    };
    // A pause of 0.5 s on a timer that the level started at 0.2 s.
    Spawn("AITree",
          {R"("root": {}, "damage": {"canDealDamage": true, "layer": "Player", "damage": 1.5, "counter": 0.2})",
           R"({"type": "BoxCollider", "isTrigger": true})", victim("Player") + "," + victim("Enemy")});
    AIDamage::difficulty = 2;
    Brain().PauseDamageTimer(0.5f);
    // 0.2 + 0.25 = 0.45 s is still within the pause; 0.15 s later it is 0.6 s and the hit has
    // landed.
    StepSeconds(0.25f);
    EXPECT_EQ(Get<Health>("Player").GetValue(), 10);
    StepSeconds(0.15f);
    // 1.5 damage times difficulty 2 is 3, taken once within the recovery time of 5 s.
    EXPECT_EQ(Get<Health>("Player").GetValue(), 7);
    EXPECT_EQ(Get<Health>("Enemy").GetValue(), 10);

    // The difficulty is static and outlives the AI, so a new spawn has to put it back.
    SpawnTree("");
    EXPECT_EQ(AIDamage::difficulty, 1);
}

TEST_F(AITreeTest, AResetUndoesOnlyWhatTheRunDid) {
    Spawn("AIFSM", {R"("root": {}, "state": [
        {"stateName": "Idle"},
        {"stateName": "Gone", "action": [{"node": {"type": "KillAI", "duration": 1}, "onSuccess": "Idle", "goToSuccess": true},
                                         {"node": {"type": "SpriteColor", "sprite": ".", "to": "#000000"}}]}])",
                    R"({"type": "BoxCollider"}, {"type": "SpriteRenderer"})"});
    auto& sprite = Get<Platform::SpriteRenderer>("AI");
    const auto presence = [&] {
        return std::array{sprite.IsEnabled(), Get<Collider>("AI").IsEnabled(), !Brain().root->pauseCollision,
                          sprite.color == Color::white};
    };
    // The state is left once by KillAI's success after 1 s (0.9 + 0.2 = 1.1) and once from outside
    // at 0.9 s. Both ways have to undo the run.
    for (const bool cutOff : {false, true}) {
        Machine().ChangeState("Gone"_name);
        StepSeconds(0.9f);
        EXPECT_THAT(presence(), testing::Each(false));
        cutOff ? Machine().ChangeState("Idle"_name) : StepSeconds(0.2f);
        EXPECT_THAT(presence(), testing::Each(true));
    }

    // Entering the state resets both before they run, and neither takes back what something else did.
    sprite.SetEnabled(false);
    sprite.color = Color::black;
    Machine().ChangeState("Gone"_name);
    // No step follows the change, so the collider is still on, and both false values are those set
    // from outside.
    EXPECT_THAT(presence(), ElementsAre(false, true, true, false));
}

TEST_F(AITreeTest, AHitChoosesTheStateByTheAttackersTagAndLeavesItsDirection) {
    Spawn("AIFSM", {R"("root": {}, "state": [
        {"stateName": "Idle"}, {"stateName": "Flattened"},
        {"stateName": "Hit", "action": [{"node": {"type": "ImpactDirection", "$type": "Up"}, "onSuccess": "Idle", "goToSuccess": true},
                                        {"node": {"type": "ImpactDirection", "$type": "Down"}, "onSuccess": "Flattened", "goToSuccess": true}]}])",
                    R"({"type": "BranchOnObjectTag", "branch": [{"tag": "Rock", "state": "Hit"}], "$id": "."},
                       {"type": "Health", "recoveryTime": 0, "onValueDecreased": [{"call": "BranchOnObjectTag.ActivateBranch"}]})",
                    R"({"name": "Rock", "tag": "Rock"})"});
    Step();
    // Level lacks the tag, so its hit leaves the machine in Idle. Rock's leads to Hit, where {1,
    // -1} meets Down and not Up, and on to Flattened in the same step. The order matters, as the
    // machine is not put back in between.
    for (const auto& [attacker, state] : {std::pair{"Level", "Idle"}, {"Rock", "Flattened"}}) {
        Health::IncrementHealth(At(attacker).GetTransform(), At("AI").GetTransform(), -1, {1, -1});
        Step();
        EXPECT_EQ(Machine().CurrentStateName().Text(), state);
    }
}

}  // namespace

}  // namespace Corvane::TaldorEngine::AI
