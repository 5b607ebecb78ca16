#include "support/scene_test.h"

namespace {

using LongObjectsCourseTest = SceneTest;

TEST_F(LongObjectsCourseTest, TheScriptRidesEveryObjectOnItsWayToTheGate) {
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --scene Objects --data '{}/data' --input tests/play/objects.input",
                               scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
