#include "support/scene_test.h"
#include "world/health/health.h"

namespace {

class MovesCourseTest : public SceneTest {
protected:
    /// The level opens paused, like any other.
    MovesCourseTest() {
        StartUp();
        LoadScene("scenes/courses/Moves");
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        Step();
    }

    Vector2 Hero() const { return PositionOf("Hero"); }
};

// Just after the flutter, whose sign says to hold the key.
TEST_F(MovesCourseTest, APressOfTheHoverKeyHeldDownCarriesTheFoxOverTheChasm) {
    At("Hero").GetTransform().SetPositionXY({317, 11});
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Hero().x >= 322.5f; }));
    Press(KeyCode::E);
    EXPECT_TRUE(StepUntil([&] { return Hero().x >= 345; })) << Hero().x;
    Release(KeyCode::RightArrow);
    StepSeconds(1);
    EXPECT_NEAR(Hero().y, 5, 0.1f) << "on the far stack";
    Release(KeyCode::E);
}

// Past the bush, the way walks up out of the prickly one's hollow to the free run, whose key works from the slope's
// foot, where a player stops to read its sign.
TEST_F(MovesCourseTest, TheFreeRunStartsWhereTheWayLeavesTheProwlersHollow) {
    ASSERT_TRUE(StepUntil([&] { return PositionOf("Prowler").x < 404; })) << "the prowler walks off to the bush";
    At("Hero").GetTransform().SetPositionXY({409.7f, 11.1f});
    Press(KeyCode::RightArrow);
    EXPECT_TRUE(StepUntil([&] { return Hero().x >= 412.6f; }, 1)) << "walks up without a jump";
    Release(KeyCode::RightArrow);
    At("Hero").GetTransform().SetPositionXY({408.5f, 11});
    Press(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Hero().x >= 409.6f; }, 1));
    Release(KeyCode::RightArrow);
    StepSeconds(0.2f);
    Tap(KeyCode::E);
    const float before = Hero().x;
    StepSeconds(0.5f);
    EXPECT_GT(Hero().x, before + 2) << "runs by itself";
    EXPECT_EQ(Get<Corvane::TaldorEngine::Health>("Hero").GetValue(), 3);

    float farthest = 0;
    StepUntil(
        [&] {
            farthest = std::max(farthest, PositionOf("Prowler").x);
            return false;
        },
        20);
    EXPECT_LT(farthest + 0.45f, 410.5f) << "the prowler keeps to its hollow, below the slope";
}

using LongMovesCourseTest = SceneTest;

TEST_F(LongMovesCourseTest, TheScriptUsesEveryMoveOnItsWayToTheGate) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Moves --data '{}/data' --input tests/play/moves.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
