/*
 * Drives a hero built from JSON through single frames and checks who may act and how far it moves.
 * Probe abilities append to the shared `calls` string, so one text shows the order in which
 * abilities were stopped and run. Other tests set input blocks, outside velocities or a second
 * player and read the position back. The walking tests start from a hero that already holds
 * RightArrow, then vary the run key, the frame count or the settings. Expected distances are speed
 * times `frameTime`, at sixty frames a second unless a test changes it.
 */
#include "core/level/world_manager.h"
#include "player/ability.h"
#include "support/hero_test.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

std::string calls;

/// Always asks to run, and notes "+Name" when it runs, "&Name" as an exception and "-Name" when it is turned off.
class ProbeAbility final : public Ability {
    // Pairs with DESCRIBE below the class, which lets content set `refuses` and `fails`.
    // `postAISteps` is not listed there, so only code touches it.
    DESCRIBED(ProbeAbility);

    bool refuses = false;
    bool fails = false;
    int postAISteps = 0;

    // A probe with "pause": true drops out of the contest, so a test can take one out through its
    // JSON.
    bool IsAbilityRequired(AbilityManager&, Vector2&) override { return !pause; }
    bool TurnOffAbility(AbilityManager&) override {
        // Noted before the throw and before the answer, so an attempt to stop shows up in `calls`
        // even when it fails or is refused.
        calls += "-" + abilityName.Text();
        if (fails) throw std::runtime_error("stuck");
        return !refuses;
    }
    void ExecuteAbility(AbilityManager&, Vector2&, bool isRunningAsException) override {
        calls += (isRunningAsException ? "&" : "+") + abilityName.Text();
    }
    void PostAIExecute(AbilityManager&) override { ++postAISteps; }
};
DESCRIBE(ProbeAbility, Ability, FIELDS(refuses, fails));

// `more` follows a comma in the format, so it must hold at least one member. That is why the
// default is a harmless "pause": false and not an empty text.
std::string Probe(std::string_view name, int id, std::string_view more = R"("pause": false)") {
    return fmt::format(R"({{"type": "ProbeAbility", "abilityName": "{}", "ID": {}, {}}})", name, id, more);
}

using PlayerTest = HeroTest;

TEST_F(PlayerTest, TheLowestIdRunsWithItsExceptionsUnlessAnotherRefusesToStop) {
    // Of IDs 2 and 1, the 1 runs and the other is stopped first. With equal IDs the one listed
    // first wins. A paused ability is neither run nor stopped, so B runs alone. An ability named
    // as an exception is not stopped either: it runs after the winner, as in "&A".
    const std::pair<std::string, std::string> cases[] = {
        {Probe("A", 2) + "," + Probe("B", 1), "-A+B"},
        {Probe("A", 1) + "," + Probe("B", 1), "-B+A"},
        {Probe("A", 1, R"("pause": true)") + "," + Probe("B", 2), "+B"},
        {Probe("A", 3) + "," + Probe("B", 1, R"("exception": ["A"])") + "," + Probe("C", 2), "-C+B&A"},
        // An exception names an ability by its `abilityName` alone, never by its type.
        {R"({"type": "ProbeAbility", "ID": 3}, )" + Probe("B", 1, R"("exception": ["ProbeAbility"])"), "-+B"},
        // A yields to C's refusal, and then B, which had agreed to stop, yields too.
        {Probe("A", 1) + "," + Probe("B", 2) + "," + Probe("C", 3, R"("refuses": true)"), "-B-C-A-C-B+C"},
    };
    for (const auto& [abilities, expected] : cases) {
        Spawn({.components = abilities});
        // `calls` outlives a case, so it is emptied after the spawn; otherwise notes from the case
        // before or from spawning would precede those of the one frame under test.
        calls.clear();
        Step();
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(PlayerTest, AnAbilityThatFailsToStopDoesNotFreezeThePlayer) {
    // B throws whenever A asks it to stop. The hero must still walk all six frames at 10 units a
    // second, and six frames may leave just one log entry.
    Spawn({.components = Probe("A", 1) + "," + Probe("B", 2, R"("fails": true)")});
    Press(KeyCode::RightArrow);
    Step(6);
    EXPECT_NEAR(Position().x, 60 * frameTime, 1e-4f);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("stuck")));
}

TEST_F(PlayerTest, OnlyARunningAbilityThatMakesNoExceptionHasHigherPriority) {
    Spawn({.components = Probe("A", 5, R"("exception": ["Gun"])") + R"(, {"type": "ThePlayer.Jump", "ID": 9})"});
    // The probe runs with ID 5, so it outranks a caller with ID 6 but not one with an equal 5.
    // Being listed as its exception frees "Gun" at 6 too.
    EXPECT_TRUE(Abilities().HigherPriority("Sword"_name, 6));
    EXPECT_FALSE(Abilities().HigherPriority("Sword"_name, 5));
    EXPECT_FALSE(Abilities().HigherPriority("Gun"_name, 6));

    Scene::DestroyNow(Get<ProbeAbility>("Hero"));
    Step();
    EXPECT_FALSE(Abilities().HigherPriority("Sword"_name, 6));
}

TEST_F(PlayerTest, OutsideVelocitiesLastOneFrame) {
    Spawn({});
    Abilities().externalVelocity = {30, 0};
    hero->ApplyVelocityX(60);
    Step(5);
    // 30 + 60 counts for one frame only. If the velocities lasted, five frames would give 450 *
    // frameTime.
    EXPECT_NEAR(Position().x, 90 * frameTime, 1e-4f);
}

TEST_F(PlayerTest, APauseKeepsAnEarlierBlockAndAResetLiftsIt) {
    Spawn({});
    Press(KeyCode::LeftArrow);
    Player::BlockAllInputs(true);
    // The block was set before the pause, so Unpause() must give back that state and not simply
    // lift every block. LeftArrow stays held throughout to show it.
    WorldManager::get->Pause();
    WorldManager::get->Unpause();
    Step(3);
    EXPECT_EQ(Position().x, 0);

    // Control() moves the hero at once, without a Step() and despite the block: 60 units a second
    // for a sixtieth of a second is 1 unit. It leaves the velocity at 0.
    hero->Control(-60, false, true);
    EXPECT_NEAR(Position().x, -1, 1e-4f);
    EXPECT_EQ(Velocity().x, 0);

    hero->Walk(false);
    WorldManager::get->ResetAll();
    EXPECT_EQ(hero->signals.characterDirection, 1);
    // LeftArrow is still down, so walking at -10 right after the reset shows that both the block
    // and Walk(false) are gone.
    Step();
    EXPECT_EQ(Velocity().x, -10);
}

TEST_F(PlayerTest, TheMainPlayerIsTheLastEnabledThatIsNoVehicle) {
    Spawn({.components = Probe("A", 1), .objects = R"(
        {"name": "Cart", "position": [5, 1], "components": [{"type": "BoxCollider"}, {"type": "Player", "isVehicle": true}]},
        {"name": "Twin", "position": [9, 1], "active": false, "components": [{"type": "BoxCollider"}, {"type": "Player"}]})"});
    // The cart is a vehicle and the twin is inactive, so neither takes the place of the hero.
    EXPECT_EQ(Player::mainPlayer, hero);
    At("Twin").SetActive(true);
    EXPECT_EQ(Player::PlayerPosition(), Vector2(9, 1));
    // The place does not fall back to the hero when the twin is destroyed, so PlayerPosition()
    // returns the default it was given.
    Scene::DestroyNow(At("Twin"));
    EXPECT_EQ(Player::PlayerPosition({7, 7}), Vector2(7, 7));

    hero->SetEnabled(false);
    Press(KeyCode::RightArrow);
    Step(2);
    EXPECT_EQ(Position().x, 0);
    EXPECT_EQ(Get<ProbeAbility>("Hero").postAISteps, 5);
}

class WalkTest : public HeroTest {
protected:
    // Must stay the key behind the "Dash" button. The scripts of the run types spell it out as
    // "LeftShift", so change them together.
    static constexpr KeyCode runKey = KeyCode::LeftShift;

    /// Walks at 10 and may run at 20.
    void SpawnRunner(std::string_view walk) {
        // `walk` follows a comma, so it needs at least one member. The right arrow stays held and
        // one frame has already passed when this returns, which later frame counts rely on.
        Spawn({.player = fmt::format(
                   R"("abilities": {{"walk": {{"run": true, "runButton": "Dash", "speedBoost": 2, {}}}}})", walk)});
        Press(KeyCode::RightArrow);
        Step();
    }
};

TEST_F(WalkTest, RaisesTurnsFootstepsAndLandings) {
    Spawn({.player = R"("abilities": {"walk": {"directionChangedWE": "dust"}})", .position = {0, 1}});
    const auto& turns = Listen(Abilities().walk.onDirectionChanged);
    const auto& landings = Listen(Abilities().walk.onGroundHit);
    const auto& steps = Listen(Abilities().walk.onWalkingOnGround);
    StepUntilLanded();
    // Twenty frames of 0.04 seconds at 10 units a second make the 8 units, and a footstep every
    // fifth frame makes 4.
    frameTime = 0.04f;
    Press(KeyCode::LeftArrow);
    Step(20);
    EXPECT_NEAR(Position().x, -8, 1e-3f);
    EXPECT_EQ(landings.size(), 1);
    EXPECT_EQ(steps.size(), 4) << "four frames of waiting, and one that steps";
    ASSERT_EQ(turns.size(), 1);
    EXPECT_EQ(turns[0].name, "dust"_name);
    EXPECT_EQ(turns[0].direction, Vector2::right);
    EXPECT_EQ(turns[0].directionX, -1);

    // Both arrows are held now and cancel out, yet the signal keeps the last direction walked.
    Press(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(Velocity().x, 0);
    EXPECT_TRUE(Signal("velXLeft"));
}

TEST_F(WalkTest, ALandingThatTimeStandsStillOnIsToldOnceWhenItMovesOn) {
    Spawn({.position = {0, 1}});
    const auto& landings = Listen(Abilities().walk.onGroundHit);
    StepUntilLanded();
    Time::SetScale(0);
    Step(100);
    EXPECT_EQ(landings.size(), 0);
    Time::SetScale(1);
    Step(10);
    EXPECT_EQ(landings.size(), 1);
}

TEST_F(WalkTest, GentleSmoothingStillStartsAndComesToRest) {
    SpawnRunner(R"("smooth": 0.5)");
    // With the frame from SpawnRunner() this is one second, in which the speed gets halfway to 10.
    Step(59);
    EXPECT_NEAR(Velocity().x, 5, 0.01f);
    Release(KeyCode::RightArrow);
    StepSeconds(5);
    // Compared exactly: an easing that only closes a share of the gap would creep towards 0
    // without reaching it.
    EXPECT_EQ(Velocity().x, 0);
}

TEST_F(WalkTest, AirControlLimitsTheChangeOfSpeed) {
    Spawn({.player = R"("abilities": {"walk": {"impedeChange": 3}})", .position = {0, 30}});
    Press(KeyCode::RightArrow);
    StepSeconds(0.25f);
    EXPECT_NEAR(Velocity().x, 20 * 0.25f, 1e-3f);
}

TEST_F(WalkTest, EachRunTypeStartsAndEndsByItsOwnRule) {
    const auto is = [](int speed) { return fmt::format("expect Hero:Player.abilities.velocity.x == {}\n", speed); };
    const std::string tap = "key LeftShift tap\nwait 2\n";
    const std::string hold = "key LeftShift down\nwait 2\n";
    const std::string letGo = "key LeftShift up\nwait 2\n";
    const auto rest = [](int frames) {
        return fmt::format("key RightArrow up\nwait {}\nkey RightArrow down\nwait 2\n", frames);
    };
    // Frames decide these cases. The first tap of DoubleTap is 22 frames old at the next press,
    // about 0.37 seconds and past its 0.2, so that press starts anew; the one after comes 4 frames
    // later and runs. TimeThreshold still walks after 26 frames, 0.43 seconds, and runs after 36.
    // A toggled run survives 5 frames of rest but not 30, while 2 already end a timed one.
    const std::pair<std::string, std::string> cases[] = {
        {R"("runType": "Hold")", is(10) + hold + is(20) + letGo + is(10)},
        {R"("runType": "Toggle")", tap + is(20) + tap + is(10) + tap + rest(5) + is(20) + rest(30) + is(10)},
        {R"("runType": "DoubleTap", "tapTime": 0.2)",
         tap + "wait 20\n" + hold + is(10) + letGo + hold + is(20) + letGo + is(10)},
        {R"("runType": "TimeThreshold", "runThreshold": 0.5)",
         "wait 25\n" + is(10) + "wait 10\n" + is(20) + rest(2) + is(10)},
        {R"("runType": "StickThreshold", "runThreshold": 0.5)", is(10)},
        {R"("runType": "StickThreshold", "runThreshold": 0)", is(20)},
    };
    for (const auto& [walk, script] : cases) {
        SpawnRunner(walk);
        EXPECT_TRUE(PlayScript(script)) << walk;
    }
}

TEST_F(WalkTest, ALimitedRunEndsInACoolDown) {
    // A stored state of the limit is only kept: it starts no cool down.
    SpawnRunner(R"("runLimit": true, "runTimeLimit": 1, "runCoolDown": 2, "runLimitState": "CoolDown")");
    float coolDownLeft = 0;
    Abilities().walk.onCoolDown.Add(*hero, [&](float seconds) { coolDownLeft = seconds; });
    Press(runKey);
    StepSeconds(0.9f);
    EXPECT_EQ(Velocity().x, 20);
    // Two seconds after the press the run has used its one second and the cool down of 2 is half
    // over, so about 1 is left. The key is still held but no longer helps.
    StepSeconds(1.1f);
    EXPECT_EQ(Velocity().x, 10);
    EXPECT_NEAR(coolDownLeft, 1, 0.1f);

    Release(runKey);
    // Outlasts the second of cool down that is left, so the next press runs again.
    StepSeconds(3.2f);
    Press(runKey);
    StepSeconds(0.9f);
    EXPECT_EQ(Velocity().x, 20);
}

TEST_F(WalkTest, EasesInAndOutAndForgetsTheRunWhenRunningIsSwitchedOff) {
    SpawnRunner(R"("smoothIntoRun": true, "lerpRunTime": 1, "lerpWalkTime": 1, "runJumpBoost": 1.5)");
    Press(runKey);
    StepSeconds(0.5f);
    // Halfway through a ramp of one second from 10 to 20. The jump boost does not ramp: it is
    // already whole.
    EXPECT_NEAR(Velocity().x, 15, 0.01f);
    EXPECT_EQ(Abilities().jumpBoost, 1.5f);
    hero->Run(false);
    Step();
    EXPECT_EQ(Abilities().jumpBoost, 1);

    hero->Run(true);
    StepSeconds(0.6f);
    Release(runKey);
    StepSeconds(0.5f);
    EXPECT_NEAR(Velocity().x, 15, 0.01f);
    // Running is switched off while the speed is still easing back to 10. That leftover must not
    // hold up the turn to the left.
    hero->Run(false);
    Release(KeyCode::RightArrow);
    Press(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(Abilities().playerDirection, -1);
}

}  // namespace
}  // namespace Corvane::TaldorEngine::ThePlayer
