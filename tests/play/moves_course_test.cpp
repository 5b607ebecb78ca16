#include "support/scene_test.h"

namespace {

using LongMovesCourseTest = SceneTest;

TEST_F(LongMovesCourseTest, TheScriptUsesEveryMoveOnItsWayToTheGate) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Moves --data '{}/data' --input tests/play/moves.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
