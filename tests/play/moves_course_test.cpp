#include "support/scene_test.h"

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

using LongMovesCourseTest = SceneTest;

TEST_F(LongMovesCourseTest, TheScriptUsesEveryMoveOnItsWayToTheGate) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Moves --data '{}/data' --input tests/play/moves.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
