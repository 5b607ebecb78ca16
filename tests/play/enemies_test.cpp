/*
 * Runs the Enemies course inside the test process, moves the hero by hand close to an enemy or
 * platform, and steps frames until the expected state or position shows. The fixture loads the
 * course and resumes it, so a test starts with the game running; one test then loads a small hill
 * level instead. Objects are found by scene name, and a test that wants the course back at its
 * start calls ResetAll and steps once before reading it.
 */
#include "ai/characters/ai_fsm.h"
#include "core/level/world_manager.h"
#include "player/player.h"
#include "support/scene_test.h"
#include "world/health/health.h"

namespace {

using namespace Corvane::TaldorEngine;

class EnemiesTest : public SceneTest {
protected:
    /// The level opens paused, like any other.
    EnemiesTest() {
        StartUp();
        LoadScene("scenes/courses/Enemies");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        Step(2);
    }

    void PutHero(Vector2 position) { At("Hero").GetTransform().SetPositionXY(position); }
    float Hearts() const { return Get<Health>("Hero").GetValue(); }
    float X(std::string_view path) const { return PositionOf(path).x; }
    std::string ChaserState() const { return Get<AI::AIFSM>("Chaser").CurrentStateName().Text(); }

    /// The least and the greatest x that the object reaches.
    Vector2 Range(std::string_view path, float seconds) {
        Vector2 range{X(path), X(path)};
        // The condition stays false so that sampling lasts for the whole time given, and the
        // caller gets both extremes rather than the first match.
        StepUntil(
            [&] {
                range = {std::min(range.x, X(path)), std::max(range.y, X(path))};
                return false;
            },
            seconds);
        return range;
    }
};

TEST_F(EnemiesTest, EachKeepsToItsBeat) {
    EXPECT_THAT(Range("Walker", 9), IsNear(Vector2(4.45f, 9.55f), 0.01f));
    EXPECT_THAT(Range("Chaser", 20), IsNear(Vector2(14.45f, 25.55f), 0.05f));
    EXPECT_THAT(Range("Flyer", 8), IsNear(Vector2(28, 36), 0.02f));
}

TEST_F(EnemiesTest, AWalkerPatrolsTheWholeOfACurvedHillAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        frameTime = 1.f / rate;
        LoadBaked(R"({"template": "templates/level"},
            {"template": "templates/terrain/meadow_hill", "overrides": {"BezierSpline": {"spline":
                [[-2, -9], [-2, 0], [1, 0, "level"], [6, 2.5, "level"], [12, -0.5, "level"], [15, 0], [15, -9]]}}},
            {"template": "templates/enemies/walker", "position": [6, 3], "overrides": {"#patrol": {"speed": 4}}})");
        // The hill runs from x = -2 to x = 15 and the walker stops 0.45 short of both ends: -2 +
        // 0.45 = -1.55 and 15 - 0.45 = 14.55.
        EXPECT_THAT(Range("Walker", 10), IsNear(Vector2(-1.55f, 14.55f), 0.3f)) << rate;
    }
}

TEST_F(EnemiesTest, TheChaserSeesChasesHurtsIsStompedAndComesBack) {
    PutHero({14.5f, 2});
    ASSERT_TRUE(StepUntil([&] { return ChaserState() == "Chase"; }));
    EXPECT_NEAR(X("Chaser"), 20.5f, 0.1f);

    PutHero({13, 0});
    StepSeconds(2.5f);
    EXPECT_THAT(PositionOf("Chaser"), IsNear(Vector2(14.5f, 2), 0.1f)) << "it waits at the ledge";

    PutHero({18, 2});
    ASSERT_TRUE(StepUntil([&] { return Hearts() == 2; }, 1));
    Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([&] {
        // Space is up on one frame in 40 and down on the other 39, so the hero gets a new press
        // again and again until a jump lands on the chaser.
        Platform::InputFeed::Key(KeyCode::Space, Time::Frame() % 40 != 0);
        return ChaserState() == "Dead";
    }));
    Release(KeyCode::Space);
    EXPECT_TRUE(Scene::FindByName("poof"));
    StepSeconds(0.4f);
    EXPECT_FALSE(At("Chaser").IsActive());

    WorldManager::get->ResetAll();
    Step();
    EXPECT_THAT(PositionOf("Chaser"), IsNear(Vector2(23, 2), 0.05f));
    EXPECT_EQ(ChaserState(), "Patrol");
    EXPECT_EQ(Hearts(), 3);
    PutHero({23, 4});
    EXPECT_TRUE(StepUntil([&] { return ChaserState() == "Dead"; }, 1)) << "it can be stomped again";
}

TEST_F(EnemiesTest, AllButTheSpikyOneCanBeStomped) {
    // Spiky has to come last: it costs a heart that nothing here gives back, so an enemy tested
    // after it would find 2 hearts instead of 3.
    for (const std::string enemy : {"Walker", "Flyer", "Spiky"}) {
        PutHero(PositionOf(enemy) + Vector2(0, 1));
        StepSeconds(0.8f);
        EXPECT_EQ(At(enemy).IsActive(), enemy == "Spiky") << enemy;
        EXPECT_EQ(Hearts(), enemy == "Spiky" ? 2 : 3) << enemy;
        PutHero({0, 0});
        StepSeconds(1);
    }
}

TEST_F(EnemiesTest, TheGuardDropsItsPostForAnIntruderAndTheChaseWhenHeLeaves) {
    PutHero({37, 0});
    StepSeconds(1);
    EXPECT_EQ(X("Guard"), 46);
    Tap(KeyCode::RightArrow, 20);
    StepSeconds(1);
    EXPECT_LT(X("Guard"), 43.6f);
    Tap(KeyCode::LeftArrow, 20);
    EXPECT_TRUE(StepUntil([&] { return X("Guard") > 45.9f; }, 3));
}

TEST_F(EnemiesTest, TheLiftAndTheSwingCarryTheHero) {
    const auto ride = [&](const char* platform, Vector2 end) {
        PutHero(PositionOf(platform) + Vector2(0, 0.1f));
        Step(10);
        // Ten frames let the hero settle; his offset from the platform is then the reference, and
        // slip keeps the largest departure from it during the ride. The limit on the offset itself
        // shows that he sat on the platform.
        const Vector2 seat = PositionOf("Hero") - PositionOf(platform);
        float slip = 0;
        EXPECT_TRUE(StepUntil([&] {
            slip = std::max(slip, Distance(PositionOf("Hero") - PositionOf(platform), seat));
            return Distance(PositionOf(platform), end) < 0.1f;
        })) << platform;
        EXPECT_LT(slip, 0.01f) << platform;
        EXPECT_LT(seat.Length(), 0.5f) << platform;
    };
    ride("Lift", {58.4f, 5});
    ride("Swing", {76, 5});

    WorldManager::get->ResetAll();
    Step();
    EXPECT_EQ(PositionOf("Lift"), Vector2(53, 1));
}

}  // namespace
