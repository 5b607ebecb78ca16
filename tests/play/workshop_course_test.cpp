#include "support/scene_test.h"

namespace {

using LongWorkshopCourseTest = SceneTest;

TEST_F(LongWorkshopCourseTest, TheScriptPushesLiftsThrowsRidesAndLicksItsWayToTheGate) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Workshop --data '{}/data' --input tests/play/workshop.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
