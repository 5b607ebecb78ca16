#include <fstream>

#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

using FirstLaunchTest = SceneTest;

TEST_F(FirstLaunchTest, AHeroDiesTriesAgainPausesAndQuits) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Level_2 --data '{}/data' --input tests/play/die_restart_pause_quit.input",
        scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, AnArrowHeldFromBeforeTheGameOverPanelLeavesItsChoiceAlone) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Level_2 --data '{}/data' --input tests/play/game_over_held_key.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, ABeetleThatTouchesTheFoxTakesOneHeartAndLeavesItTimeToGetAway) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Level_1 --data '{}/data' --input tests/play/beetle_touch.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, ReturnPressedInAHurryLeadsThroughTheStory) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Intro --data '{}/data' --input tests/play/story_in_a_hurry.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, GamepadBGoesBackFromThePauseScreenAndItsQuestions) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Playground --data '{}/data' --input tests/play/back_by_gamepad.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, APhoneIsPlayedByTouchAlone) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --platform android --data '{}/data' --input tests/play/android_by_touch.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, OnAPhoneTheCoursesThatNeedThemShowButtonsToFireDashOrOpenTheJournal) {
    // The buttons stand left of the arrows at the bottom right: fire below, dash or the journal above.
    const struct {
        const char *scene, *file, *key, *touch;
    } courses[] = {
        {"Range", "range.input", "key X tap\n", "touch 3 down 840 87\nwait 1\ntouch 3 up\n"},
        {"Moves", "moves.input", "key LeftShift tap\n", "touch 3 down 840 220\nwait 1\ntouch 3 up\n"},
        {"Village", "village.txt", "key J tap\n", "touch 3 down 840 247\nwait 1\ntouch 3 up\n"},
    };
    for (const auto& [scene, file, key, touch] : courses) {
        std::string script = Platform::Files::Read(fmt::format("tests/play/{}", file));
        const std::size_t at = script.find(key);
        ASSERT_NE(at, std::string::npos) << scene;
        script.replace(at, std::strlen(key), touch);
        const std::string played = (scratchFolder / file).string();
        std::ofstream(played) << script;
        const ProgramRun run =
            RunProgram(fmt::format("--headless --strict --platform android --scene {} --data '{}/{}' --input '{}'",
                                   scene, scratchFolder.string(), scene, played));
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.log;
    }
}

}  // namespace

namespace {

class LevelStartTest : public SceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(LevelStartTest, TheGuidesStartOfAScriptResumesAndClosesTheBooster) {
    const ProgramRun run =
        RunProgram(fmt::format("--headless --strict --scene {} --data '{}/data' --input "
                               "tests/play/level_start.input",
                               GetParam(), scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest, testing::Values("Level_1", "Level_2", "Level_3", "Village"));

}  // namespace
