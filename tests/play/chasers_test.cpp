/*
 * Lets enemies find their way to the hero through a real level and checks the routes they take,
 * how they move on them and that runs repeat exactly. The fixture loads the level, seeds the
 * random numbers and makes the enemies harmless; a test then places the hero as the target and
 * steps until something is reached or time runs out. Path searches can run on worker threads or
 * inline, and both must give the same run. The last tests start the whole program with an input
 * script instead.
 */
#include "ai/characters/ai_base.h"
#include "ai/pathfinding/target_pathfinding.h"
#include "ai/pathfinding/target_pathfinding_rt.h"
#include "platform/jobs/job.h"
#include "support/scene_test.h"

namespace {

using namespace Corvane::TaldorEngine;
using AI::BlackboardData::JumpType;
using AI::BlackboardData::PathState;
using AI::BlackboardData::TargetPathfindingBase;

constexpr const char* chasers[] = {"Hopper1", "Hopper2", "Walker1", "Walker2"};
constexpr const char* flyers[] = {"Flyer1", "Flyer2", "Flyer3"};
constexpr Vector2 goal{66, 19};

/// How a follower in the air left the ground: along a curve, off an edge, or from a ceiling.
std::string Takeoff(const TargetPathfindingBase& follower) {
    if (follower.jumpType == JumpType::Jump) return "jump";
    return follower.followToCenter ? "drop" : "let go";
}

class ChasersTest : public SceneTest {
protected:
    ChasersTest() {
        StartUp();
        Begin();
    }
    // Running inline is a setting of the whole process, so it is put back here, even after a
    // failed test, or later tests would run without worker threads.
    ~ChasersTest() override { Platform::Job::RunInline(false); }

    /// The hero cannot be hurt here, so that nothing resets the level. The level opens paused, like any other.
    void Begin() {
        // Seeded before loading, so that anything random during the load repeats as well. Calling
        // this again in the same test starts an equal run.
        Random::InitState(0);
        LoadScene("scenes/courses/Chasers");
        for (const char* name : chasers) Get<AI::AIBase>(name).damage.canDealDamage = false;
        for (const char* name : flyers) Get<AI::AIBase>(name).damage.canDealDamage = false;
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        Step();
    }

    void PutHero(Vector2 position) { At("Hero").GetTransform().SetPositionXY(position); }

    // The enemies carry one of two pathfinding components. The tests need only the base that both
    // share, so this tries one and falls back to the other.
    TargetPathfindingBase& Follower(std::string_view name) const {
        SceneObject& object = At(name);
        if (auto* grid = object.Find<AI::BlackboardData::TargetPathfinding>()) return *grid;
        return object.Require<AI::BlackboardData::TargetPathfindingRT>();
    }

    /// Every position of every enemy, frame by frame.
    std::vector<Vector2> Run(float seconds) {
        std::vector<Vector2> positions;
        StepUntil(
            [&] {
                for (const char* name : chasers) positions.push_back(PositionOf(name));
                for (const char* name : flyers) positions.push_back(PositionOf(name));
                // Never satisfied, so that the run always lasts the full time.
                return false;
            },
            seconds);
        return positions;
    }
};

TEST_F(ChasersTest, ChasersOnBothMapsJumpClimbHangAndWaitTheirWayToTheGoal) {
    PutHero(goal);
    std::map<std::string, std::set<PathState>> states;
    std::map<std::string, std::set<std::string>> takeoffs;
    std::map<std::string, bool> waited;
    const bool arrived = StepUntil(
        [&] {
            bool all = true;
            for (const char* name : chasers) {
                const TargetPathfindingBase& follower = Follower(name);
                // States come and go between frames, so they are collected all the way instead of
                // being read at the end.
                states[name].insert(follower.state);
                if (follower.state == PathState::Jump) takeoffs[name].insert(Takeoff(follower));
                waited[name] = waited[name] || follower.wait;
                // The loop never stops early at a chaser that is still far away, since the states
                // of those after it must be recorded too. All four have to be near the goal in the
                // same frame.
                all = all && Distance(PositionOf(name), goal) < 2;
            }
            return all;
        },
        60);
    EXPECT_TRUE(arrived);
    for (const char* name : chasers) {
        EXPECT_THAT(states[name],
                    testing::IsSupersetOf({PathState::Jump, PathState::Ladder, PathState::Wall, PathState::Ceiling}))
            << name;
        EXPECT_THAT(takeoffs[name], testing::IsSupersetOf({"jump", "drop"})) << name;
        EXPECT_THAT(PositionOf(name), IsNear(goal, 2)) << name;
    }
    // Which of the two gives way is left open; one of them has to.
    EXPECT_TRUE(waited["Hopper1"] || waited["Hopper2"]) << "one hopper waits for the other";
    EXPECT_TRUE(waited["Walker1"] || waited["Walker2"]) << "one walker waits for the other";
}

TEST_F(ChasersTest, FlyersGoOverThePillarRatherThanThroughIt) {
    PutHero({18, 11});
    float highest = 0;
    bool throughThePillar = false;
    const bool past = StepUntil(
        [&] {
            bool all = true;
            for (const char* name : flyers) {
                const Vector2 at = PositionOf(name);
                highest = std::max(highest, at.y);
                // The pillar is taken as 10.2 to 11.8 across and up to 18. One position inside it
                // in any frame is remembered for good.
                throughThePillar |= at.x > 10.2f && at.x < 11.8f && at.y < 18;
                all = all && at.x > 13;
            }
            return all;
        },
        15);
    EXPECT_TRUE(past);
    EXPECT_FALSE(throughThePillar);
    // Guards against a way round that misses the pillar's box without passing above it.
    EXPECT_GT(highest, 18.5f);
}

TEST_F(ChasersTest, TheFoxClimbsTheLadderThatTheChasersUse) {
    PutHero({40.5f, 7});
    // Gives the hero a moment to settle after being put down, before the key is pressed.
    StepSeconds(0.3f);
    Press(KeyCode::UpArrow);
    EXPECT_TRUE(StepUntil([&] { return PositionOf("Hero").y > 14; }, 6)) << PositionOf("Hero").y;
    // The climbing key is let go before the hero walks off, so the final height comes from
    // standing on the ledge and not from climbing on.
    Release(KeyCode::UpArrow);
    Press(KeyCode::RightArrow);
    EXPECT_TRUE(StepUntil([&] { return PositionOf("Hero").x > 43; }, 3));
    Release(KeyCode::RightArrow);
    StepSeconds(0.5f);
    EXPECT_NEAR(PositionOf("Hero").y, 14, 0.1f) << "on the ledge beside the ladder's top";
}

TEST_F(ChasersTest, SearchesOnWorkerThreadsGiveTheSameRunAsInline) {
    PutHero(goal);
    const std::vector<Vector2> threaded = Run(20);
    // Set before the level is loaded again, so that its very first searches run inline too.
    Platform::Job::RunInline(true);
    Begin();
    PutHero(goal);
    // Compared without any tolerance: a search whose result arrived one frame later would already
    // give different positions.
    EXPECT_TRUE(Run(20) == threaded);
}

TEST_F(ChasersTest, UnloadingWhileSearchesRunLeavesNothingBehind) {
    PutHero(goal);
    // Waits for a moment when a search is under way, so that the load below really interrupts one.
    ASSERT_TRUE(StepUntil([&] { return Follower("Hopper1").waitForPath() || Follower("Walker1").waitForPath(); }));
    LoadScene("scenes/courses/Chasers");
    ASSERT_TRUE(PlayScript("wait 30\nkey Escape tap"));
    // A single second is enough only if the new followers are not held up by the searches of the
    // old scene.
    EXPECT_TRUE(StepUntil([&] { return Follower("Hopper1").state == PathState::Follow; }, 1))
        << "the new scene finds its own way once it runs";
}

TEST_F(ChasersTest, TheHeroRunsTheCourseFromAScriptTheSameWayEveryTime) {
    const std::string arguments =
        "--headless --strict --scene Chasers --input tests/play/chasers.txt --watch Hero:Transform.position "
        "--watch Hopper1:Transform.position "
        "--watch Walker1:Transform.position --watch Flyer2:Transform.position";
    const ProgramRun first = RunProgram(arguments);
    EXPECT_EQ(first.exitCode, 0) << first.log;
    // The watched positions are part of the output, so equal output means equal paths and not just
    // two successful runs.
    EXPECT_TRUE(RunProgram(arguments).output == first.output);
}

TEST_F(ChasersTest, ANewPlayerReadsTheSignsAtTheStartInPeace) {
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --data '{}' --scene Chasers --input "
                               "tests/play/chasers_start.input",
                               scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
