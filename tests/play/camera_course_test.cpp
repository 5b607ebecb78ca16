#include "platform/render/camera.h"
#include "support/scene_test.h"

namespace {

class CameraCourse : public SceneTest {
protected:
    Vector2 View() const { return PositionOf("Camera"); }
    float Size() const { return Get<Platform::Camera>("Camera").orthographicSize; }
    /// The level opens paused, like any other.
    void Begin() {
        StartUp();
        LoadScene("scenes/courses/Camera");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
    }
    void RunTo(float x) {
        ASSERT_TRUE(StepUntil([&] { return PositionOf("Hero").x >= x; })) << x;
    }
};

TEST_F(CameraCourse, EachModuleActsAsTheHeroRunsThrough) {
    const float halfWidth = 7 * 16 / 9.f;
    Begin();
    StepSeconds(0.5f);
    EXPECT_THAT(View(), IsNear(Vector2(-96 + halfWidth, 2), 0.05f)) << "world clamp";
    Tap(KeyCode::Space, 25);
    EXPECT_GT(PositionOf("Hero").y, 2);
    EXPECT_NEAR(View().y, 2, 0.05f) << "a jump leaves the camera still";
    StepSeconds(1);
    Tap(KeyCode::W, 30);
    EXPECT_GT(View().y, 4.5f) << "peek";

    Press(KeyCode::RightArrow);
    float largestStep = 0;
    for (float last = View().x; PositionOf("Hero").x < -80; last = View().x) {
        Step();
        largestStep = std::max(largestStep, std::abs(View().x - last));
    }
    // The region draws the view to its hold as the pull grows; the camera snaps to the pulled point each frame, so
    // it must meet the region before anything has set it gliding, or it would jump to the point at once.
    EXPECT_THAT(View(), IsNear(PositionOf("Gem"), 0.05f)) << "region";
    EXPECT_LT(largestStep, 0.4f) << "region";
    RunTo(-58);
    EXPECT_THAT(View(), IsNear(PositionOf("Star 1"), 0.5f)) << "highlight";
    RunTo(-39);
    EXPECT_NEAR(Size(), 7 * 0.7f, 0.2f) << "zoom area";
    RunTo(-30);
    EXPECT_EQ(Time::Scale(), 0.4f) << "slow area";
    RunTo(-13);
    EXPECT_NEAR(View().x, -16, 0.3f) << "follow block";
    RunTo(7);
    EXPECT_NEAR(View().y, 5, 0.01f) << "rail";
    RunTo(33);
    EXPECT_THAT(View(), IsNear(Vector2(24 + halfWidth, 3), 0.05f)) << "room";
    RunTo(56);
    EXPECT_NEAR(View().x, 61, 0.01f) << "zooming room";
    EXPECT_NEAR(Size(), 9 * 9 / 16.f, 0.01f);

    RunTo(80);
    StepSeconds(1.5f);
    EXPECT_THAT(View(), IsNear(Vector2(90, 1.5f), 0.01f)) << "cinematic";
    EXPECT_TRUE(At("Letterbox").IsActive());
    EXPECT_LT(PositionOf("Hero").x, 80.2f) << "the hero waits while the view is away";
    StepSeconds(2);
    // The gate at the end of the level stops the hero.
    RunTo(93);
    EXPECT_NEAR(View().x, 96 - halfWidth, 0.1f) << "world bound";
}

using LongCameraCourse = SceneTest;

TEST_F(LongCameraCourse, TheScriptTakesTheStarsThatTheViewShowsOnItsWayToTheGate) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Camera --data '{}/data' --input tests/play/camera.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
