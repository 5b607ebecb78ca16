#include "support/scene_test.h"

namespace {

using FirstLaunchTest = SceneTest;

TEST_F(FirstLaunchTest, AHeroDiesTriesAgainPausesAndQuits) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Level_2 --data '{}/data' --input tests/play/die_restart_pause_quit.input",
        scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, APhoneIsPlayedByTouchAlone) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --platform android --data '{}/data' --input tests/play/android_by_touch.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
