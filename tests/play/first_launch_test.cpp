#include "support/scene_test.h"

namespace {

using FirstLaunchTest = SceneTest;

TEST_F(FirstLaunchTest, ANewPlayerFinishesEveryLevelAndTheMapKeepsTheStars) {
    const std::string data = scratchFolder.string() + "/data";
    const ProgramRun game =
        RunProgram(fmt::format("--headless --strict --data '{}' --input tests/play/first_launch.input", data));
    ASSERT_EQ(game.exitCode, 0) << game.log;

    // Every star of the three levels.
    const ProgramRun map = RunProgram(fmt::format(
        "--headless --strict --data '{}' --scene Overworld-Map --input tests/play/stars_on_the_map.input", data));
    EXPECT_EQ(map.exitCode, 0) << map.log;
}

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
