#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

using LongWorkshopCourseTest = SceneTest;

TEST_F(LongWorkshopCourseTest, TheScriptPushesLiftsThrowsRidesAndLicksItsWayToTheGateAndThenStartsAgainFromItsStart) {
    for (const char* script : {"tests/play/workshop.input", "tests/play/workshop_again.input"}) {
        const ProgramRun run = RunProgram(fmt::format(
            "--headless --strict --scene Workshop --data '{}/data' --input {}", scratchFolder.string(), script));
        ASSERT_EQ(run.exitCode, 0) << script << "\n" << run.log;
    }
    EXPECT_FALSE(std::filesystem::exists(scratchFolder / "data/Corvane/Tovalee/Workshop_checkpoint"));
}

}  // namespace
