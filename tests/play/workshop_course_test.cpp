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

/// The cart seats the hero below its rim, on the layer the hero walks on; getting off must not leave the hero inside
/// it.
TEST_F(LongWorkshopCourseTest, EGetsTheHeroOutOfTheCartWhereverItStands) {
    Platform::Files::Write(scratchFolder / "data/Corvane/Tovalee/Workshop_checkpoint", R"({"value":1})");
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Workshop --data '{}/data' --input tests/play/cart_exit.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
