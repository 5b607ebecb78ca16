/*
 * Checks that the gate of the Objects course can be reached: once by placing the hero in its arch
 * within this process, and once by a separate headless run that plays the whole course from an
 * input script.
 */
#include "platform/physics/colliders.h"
#include "support/scene_test.h"

namespace {

class ObjectsCourseTest : public SceneTest {
protected:
    /// The level opens paused, like any other.
    ObjectsCourseTest() {
        StartUp();
        LoadScene("scenes/courses/Objects");
        // Escape lifts the pause; without it the second stepped in the test would pass with the
        // game standing still.
        EXPECT_TRUE(PlayScript("wait 30\nkey Escape tap"));
        Step();
    }
};

TEST_F(ObjectsCourseTest, AFoxStandingInTheGatesArchEndsTheCourse) {
    At("Hero").GetTransform().SetPositionXY({251.38f, 1});
    StepSeconds(1);
    EXPECT_FALSE(Get<Platform::BoxCollider>("Exit").IsEnabled()) << "the gate has taken the fox";
}

using LongObjectsCourseTest = SceneTest;

TEST_F(LongObjectsCourseTest, TheScriptRidesEveryObjectOnItsWayToTheGate) {
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --scene Objects --data '{}/data' --input tests/play/objects.input",
                               scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
