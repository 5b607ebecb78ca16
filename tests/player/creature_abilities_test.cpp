/*
 * Tests two abilities that act on creatures: a call that sends the AI in range to another state,
 * and a tongue that catches, swallows and then fires. Scenes are JSON text in which the abilities'
 * events call methods on a Health component, so its value records which events ran. Tests press
 * the button, step time and compare that value with the ability's state, the creature's state
 * machine and the positions. The times stepped are chosen to fall between the phases of an
 * ability, so changing a duration in a scene means changing the steps too.
 */
#include "ai/characters/ai_fsm.h"
#include "combat/firearms/firearm.h"
#include "player/abilities/creatures/find_ai.h"
#include "player/abilities/creatures/gulpa_tongue.h"
#include "support/hero_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::ThePlayer;
using AI::AIFSM;
using TongueState = GulpaTongue::State;

/// A creature 1 wide standing on its position, in the state "Roam" until something changes it.
std::string Creature(std::string_view name, float x, std::string_view nodes = "") {
    // The extra components go between the collider and the state machine, where a comma already
    // follows them, so they must start with a comma and not end with one. The state names are
    // those that the tests expect the abilities to set.
    return fmt::format(R"({{"name": "{}", "layer": "Enemy", "position": [{}, 0], "components": [
        {{"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5], "isTrigger": true}} {},
        {{"type": "AIFSM", "root": {{}}, "state": [{{"stateName": "Roam"}}, {{"stateName": "Come"}},
            {{"stateName": "Captured"}}, {{"stateName": "Killed"}}]}}]}})",
                       name, x, nodes);
}

class FindAITest : public HeroTest {
protected:
    void SpawnCaller(std::string_view members) {
        // Near is 6 away and Far 12, so a radius of 10 reaches only Near and a radius of 3 reaches
        // neither. The hero's own Health serves as a probe: each event sets a different value, and
        // the value read tells which event ran last. The members follow a comma and must not be
        // empty.
        Spawn({.components = fmt::format(R"({{"type": "FindAI", "button": "Interact", "signal": "calling",
                                              "newState": "Come", {}}},
                                             {{"type": "Health", "currentValue": 5, "maxValue": 5}})",
                                         members),
               .objects = Creature("Near", 6) + "," + Creature("Far", -12)});
    }
    Name StateOf(std::string_view name) const { return Get<AIFSM>(name).CurrentStateName(); }
    float HealthValue() const { return Get<Health>("Hero").GetValue(); }
};

TEST_F(FindAITest, ACallHoldsThePlayerForItsTimeAndSendsTheAIInRangeToTheStateAfterTheDelay) {
    // Both times count from the press: the hold ends at 2 s and the state changes at 3 s, not at 2
    // + 3 = 5 s. The checks come shortly after the press, then at about 1.9, 2.1 and 3.1 s, one on
    // each side of the hold's end and one after the delay.
    SpawnCaller(R"("radius": 10, "time": 2, "delay": 3, "onFound": [{"call": "Health.SetValue", "with": 4}],
                   "onSignalComplete": [{"call": "Health.SetValue", "with": 3}],
                   "onDelayComplete": [{"call": "Health.SetValue", "with": 2}])");
    frameTime = 1.f / 50;
    // The key stays down for the whole test, so the position alone shows when the hero is held and
    // when it is free.
    Press(KeyCode::RightArrow);
    Tap(KeyCode::E);
    EXPECT_EQ(HealthValue(), 4) << "onFound";
    StepSeconds(1.9f);
    EXPECT_NEAR(Position().x, 0, 0.01f) << "it stands while it calls";
    EXPECT_TRUE(Signal("calling"));
    // If this press began a new call, onFound would set 4 again and the hold would last beyond the
    // next check.
    Tap(KeyCode::E);
    StepSeconds(0.2f);
    EXPECT_EQ(HealthValue(), 3) << "onSignalComplete, and a second press was ignored";
    EXPECT_GT(Position().x, 0.5f) << "free to move from 2 s on";
    EXPECT_EQ(StateOf("Near"), "Roam"_name);
    StepSeconds(1);
    EXPECT_EQ(HealthValue(), 2);
    EXPECT_EQ(StateOf("Near"), "Come"_name);
    EXPECT_EQ(StateOf("Far"), "Roam"_name) << "out of range";
}

TEST_F(FindAITest, ACallWithNobodyInRangeFailsAndLeavesThePlayerFree) {
    SpawnCaller(R"("radius": 3, "onFailed": [{"call": "Health.SetValue", "with": 1}])");
    Press(KeyCode::RightArrow);
    Tap(KeyCode::E);
    StepSeconds(0.2f);
    EXPECT_EQ(HealthValue(), 1);
    EXPECT_GT(Position().x, 1);
    EXPECT_FALSE(Signal("calling"));
}

class TongueTest : public HeroTest {
protected:
    /// A hero whose tongue leaves the mouth 0.5 to its side at a height of 1. Its events count into "Counts": a
    /// lick's begin in the units, its end in the tens, a swallow in the hundreds, a miss in the thousands, a shot in
    /// the ten thousands.
    void SpawnTongue(std::string_view objects,
                     std::string_view tongueSprite = R"({"type": "SpriteRenderer", "sprite": "builtin/white"})",
                     float tongueScale = 1) {
        // Each kind of event adds to its own decimal digit, so one number tells how often each
        // ran, as long as none runs more than nine times. For example, 11122 is one shot, one
        // miss, one swallow, two ends and two begins.
        const auto count = [](int amount) {
            return fmt::format(R"([{{"target": "Counts", "call": "Health.IncrementValueBypass", "with": {}}}])",
                               amount);
        };
        Spawn({.components = fmt::format(R"({{"type": "GulpaTongue", "layer": "Enemy", "button": "Interact",
                                              "tongue": "./Tongue", "tongueTip": "./Tip", "weapons": ["./Gun"],
                                              "onBegin": {}, "onEnd": {}, "onClose": {}, "onFail": {}, "onShoot": {}}})",
                                         count(1), count(10), count(100), count(1000), count(10000)),
               .objects =
                   R"({"name": "Counts", "components": [{"type": "Health", "currentValue": 0, "maxValue": 100000}]})" +
                   std::string(objects.empty() ? "" : ",") + std::string(objects),
               .children = fmt::format(R"({{"name": "Tongue", "active": false, "position": [0.5, 1], "scale": [{}, 1],
                                           "components": [{}]}},
                                          {{"name": "Tip", "active": false}},
                                          {{"name": "Gun", "components": [{{"type": "Firearm"}}]}})",
                                       tongueScale, tongueSprite)});
    }
    GulpaTongue& Tongue() const { return Get<GulpaTongue>("Hero"); }
    TongueState State() const { return Tongue().GetState(); }
    float Counts() const { return Get<Health>("Counts").GetValue(); }
    Name StateOf(std::string_view name) const { return Get<AIFSM>(name).CurrentStateName(); }
};

TEST_F(TongueTest, ALickThatMeetsNothingGoesOutAndBackInItsTime) {
    frameTime = 1.f / 100;
    SpawnTongue("");
    Tap(KeyCode::E);
    EXPECT_EQ(State(), TongueState::Start);
    StepSeconds(0.2f);
    EXPECT_EQ(State(), TongueState::Extract);
    EXPECT_TRUE(At("Hero/Tongue").IsActive() && Signal("gulpaExtend"));
    EXPECT_TRUE(StepUntil([&] { return State() == TongueState::Retract; }, 0.26f));
    // The tip is read as the tongue turns back, at its full reach: 5 from a mouth at 0.5.
    EXPECT_NEAR(PositionOf("Hero/Tip").x, 0.5f + 5, 0.01f);
    EXPECT_NEAR(At("Hero/Tongue").GetTransform().LocalScale().x, 5, 0.01f);
    EXPECT_TRUE(StepUntil([&] { return State() == TongueState::End; }, 0.26f));
    EXPECT_FALSE(At("Hero/Tongue").IsActive() || At("Hero/Tip").IsActive());
    StepSeconds(0.22f);
    EXPECT_EQ(State(), TongueState::Wait);
    // One begin and one end. Meeting nothing does not count as a miss, which would add 1000.
    EXPECT_EQ(Counts(), 11);

    // Three frames to the left are enough to turn the hero, and the mouth moves to its other side
    // with it.
    Press(KeyCode::LeftArrow);
    Step(3);
    Release(KeyCode::LeftArrow);
    Tap(KeyCode::E);
    StepSeconds(0.3f);
    EXPECT_LT(PositionOf("Hero/Tip").x, Position().x - 1) << "it licks the way it faces";
    EXPECT_NEAR(PositionOf("Hero/Tongue").x, Position().x - 0.5f, 0.01f);
}

TEST_F(TongueTest, ACatchIsDraggedInSwallowedOnceAndItsWeaponFiredOnTheNextPress) {
    SpawnTongue(Creature("Bug", 3, R"(, {"type": "CapturedByGulpa", "weapon": 0})") + "," + Creature("Rock", -3));
    Tap(KeyCode::E);
    StepUntil([&] { return State() == TongueState::Retract; }, 1);
    EXPECT_EQ(StateOf("Bug"), "Captured"_name);
    EXPECT_FALSE(Get<Platform::BoxCollider>("Bug").IsEnabled());
    // The collider goes off with the catch itself, while the state machine is expected to be off
    // only after one more frame.
    Step();
    EXPECT_FALSE(Get<AIFSM>("Bug").IsEnabled());
    // A creature's middle is 0.5 above its position, so this puts its middle at the tip.
    EXPECT_NEAR(PositionOf("Bug").y, PositionOf("Hero/Tip").y - 0.5f, 0.01f) << "it hangs below the tip";
    // Waits for either state, so that a wrong outcome ends the wait and fails in the check that
    // follows.
    StepUntil([&] { return State() == TongueState::Wait || State() == TongueState::Shoot; }, 2);
    EXPECT_EQ(State(), TongueState::Shoot);
    EXPECT_FALSE(At("Bug").IsActive());
    EXPECT_EQ(StateOf("Bug"), "Killed"_name);
    EXPECT_EQ(Counts(), 111);

    Step();
    EXPECT_TRUE(Signal("gulpaFull"));
    Tap(KeyCode::E);
    EXPECT_EQ(State(), TongueState::ShootRelease);
    EXPECT_EQ(Counts(), 10111);
    StepSeconds(0.3f);
    EXPECT_EQ(State(), TongueState::Wait);

    Press(KeyCode::LeftArrow);
    Step(3);
    Release(KeyCode::LeftArrow);
    Tap(KeyCode::E);
    // The lick at Rock adds 1011 to the 10111 from before: a begin, an end and a miss.
    StepUntil([&] { return State() == TongueState::Wait; }, 2);
    EXPECT_EQ(Counts(), 11122) << "what cannot be caught turns the tongue back, and fires nothing";
    EXPECT_EQ(StateOf("Rock"), "Roam"_name);
}

TEST_F(TongueTest, ACatchLetGoBeforeItIsSwallowedIsFreedAndGivesNoWeapon) {
    SpawnTongue(Creature("Bug", 4, R"(, {"type": "CapturedByGulpa", "weapon": 0})"));
    Tap(KeyCode::E);
    StepUntil([&] { return State() == TongueState::Retract; }, 1);
    Step(2);
    ASSERT_FALSE(Get<AIFSM>("Bug").IsEnabled());
    // The reset comes while the ability is paused, and must free the catch all the same.
    Tongue().Pause(true);
    Abilities().ResetAll();
    EXPECT_TRUE(Get<AIFSM>("Bug").IsEnabled() && Get<Platform::BoxCollider>("Bug").IsEnabled());
    EXPECT_TRUE(At("Bug").IsActive());
    Tongue().Pause(false);

    Get<AIFSM>("Bug").ChangeState("Roam"_name);
    // With the creature gone the next lick meets nothing, so reaching Shoot could only come from
    // the catch that was let go.
    Platform::Scene::Destroy(At("Bug"));
    Press(KeyCode::E);
    Step();
    Release(KeyCode::E);
    StepUntil([&] { return State() == TongueState::Wait || State() == TongueState::Shoot; }, 2);
    EXPECT_EQ(State(), TongueState::Wait) << "an empty lick has nothing to fire";
}

TEST_F(TongueTest, ALickThatMissesAfterASwallowHasNoWeaponToFire) {
    // A swallowed catch is kept until the lick that follows begins: in a mouth that was reset while full, and in one
    // that had no weapons when it swallowed and was given one later.
    for (const bool armed : {true, false}) {
        SpawnTongue(Creature("Bug", 3, R"(, {"type": "CapturedByGulpa", "weapon": 0})"));
        // A copy, so that the weapons can be given back after the member is cleared.
        const std::vector<Ref<Firearm>> weapons = Tongue().weapons;
        if (!armed) Tongue().weapons.clear();
        Tap(KeyCode::E);
        StepUntil([&] { return State() == TongueState::Wait || State() == TongueState::Shoot; }, 2);
        ASSERT_EQ(State(), armed ? TongueState::Shoot : TongueState::Wait) << armed;
        if (armed) Abilities().ResetAll();
        Tongue().weapons = weapons;

        // The swallowed creature is inactive by now, so this lick finds nothing to catch.
        Tap(KeyCode::E);
        StepUntil([&] { return State() == TongueState::Wait || State() == TongueState::Shoot; }, 2);
        EXPECT_EQ(State(), TongueState::Wait) << armed;
        Tap(KeyCode::E);
        Step();
        // Read one step after the third press. A shot would have counted at once, as in the test
        // above that ends a press at 10111, while the new lick has not yet counted its begin, so
        // the units stay at 2.
        EXPECT_EQ(Counts(), 122) << armed << ": two licks began and ended, one swallowed, and none fired";
    }
}

TEST_F(TongueTest, ATongueStretchesByTheWidthItIsDrawnAtOrAsIfOneWideWithoutOne) {
    const struct {
        const char* sprite;
        // The reach is 5 in both cases. A drawn width of 0 cannot be divided by and counts as 1,
        // giving a scale of 5; the white sprite, 1 wide at scale 2, is drawn 2 wide, giving 5 / 2
        // = 2.5.
        float scale, stretched;
    } cases[] = {{R"({"type": "SpriteRenderer", "drawMode": "Tiled", "size": [0, 0.5]})", 1, 5},
                 {R"({"type": "SpriteRenderer", "sprite": "builtin/white"})", 2, 2.5f}};
    for (const auto& [sprite, scale, stretched] : cases) {
        SCOPED_TRACE(scale);
        SpawnTongue("", sprite, scale);
        Tap(KeyCode::E);
        ASSERT_TRUE(StepUntil([&] { return State() == TongueState::Retract; }, 1));
        EXPECT_NEAR(At("Hero/Tongue").GetTransform().LocalScale().x, stretched, 0.01f);
        EXPECT_NEAR(PositionOf("Hero/Tip").x - PositionOf("Hero/Tongue").x, 5, 0.01f);
    }
}

TEST_F(TongueTest, ASwallowedCatchLeftActiveGoesOnToTheMouth) {
    SpawnTongue(Creature("Bug", 3, R"(, {"type": "CapturedByGulpa", "weapon": -1})"));
    // The creature is then not switched off when swallowed, so it could be met or counted again on
    // the way in; the total of 111 rules that out.
    Tongue().deactivateTarget = false;
    Tap(KeyCode::E);
    ASSERT_TRUE(StepUntil([&] { return State() == TongueState::End; }, 2));
    EXPECT_TRUE(At("Bug").IsActive());
    EXPECT_NEAR(PositionOf("Bug").x, PositionOf("Hero/Tongue").x, 0.01f);
    EXPECT_EQ(StateOf("Bug"), "Killed"_name);
    EXPECT_EQ(Counts(), 111) << "swallowed once";
}

}  // namespace
