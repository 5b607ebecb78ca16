#include <fstream>

#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

class FirstLaunchTest : public SceneTest {
protected:
    /// Plays a script of tests/play from a fresh data folder, headless and strict, with the options given.
    ProgramRun Played(std::string_view options, std::string_view script) const {
        return RunProgram(fmt::format("--headless --strict {} --data '{}/data' --input tests/play/{}", options,
                                      scratchFolder.string(), script));
    }
};

TEST_F(FirstLaunchTest, AHeroDiesTriesAgainPausesAndQuits) {
    const ProgramRun run = Played("--scene Level_2", "die_restart_pause_quit.input");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, AnArrowHeldFromBeforeTheGameOverPanelLeavesItsChoiceAlone) {
    const ProgramRun run = Played("--scene Level_2", "game_over_held_key.input");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

/// A fox that stands where the game leads it is hit once at most, however long it stands: waiting by the sign at the
/// caves' lake. The summit is played, with a stop before the King, by the first launch's own script.
TEST_F(FirstLaunchTest, AFoxThatStandsWhereTheGameLeadsItIsNotHitAgain) {
    const ProgramRun run = Played("--scene Level_2", "raft_wait.input");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

/// Wherever the meadow's first beetle is in its walk, a jump out of the dip before it lands on it or clears it, and a
/// hop too low for that leaves the fox in the dip.
TEST_F(FirstLaunchTest, AJumpOutOfTheMeadowsFirstDipNeverRunsIntoItsBeetle) {
    const std::string script = Platform::Files::Read("tests/play/beetle_dip.input");
    const std::string inTheDip = "# In the dip, against the beetle's floor.\n";
    const std::string jump = "key Space down\nwait 25\n";
    const std::string beyond = "expect Hero:Transform.position.x > 66\n";
    ASSERT_NE(script.find(inTheDip), std::string::npos);
    ASSERT_NE(script.find(jump, script.find(inTheDip)), std::string::npos);
    ASSERT_NE(script.find(beyond), std::string::npos);
    for (const int held : {25, 4}) {
        // One walk of the beetle there and back takes a little under two seconds.
        for (int frames = 0; frames <= 120; frames += 20) {
            std::string waited = script;
            waited.replace(waited.find(jump, waited.find(inTheDip)), jump.size(),
                           fmt::format("key Space down\nwait {}\n", held));
            if (held < 25) waited.erase(waited.find(beyond), beyond.size());
            waited.insert(waited.find(inTheDip) + inTheDip.size(), fmt::format("wait {}\n", frames));
            const std::string name = fmt::format("beetle_dip_{}_{}", held, frames);
            const std::string file = (scratchFolder / (name + ".input")).string();
            std::ofstream(file) << waited;
            const ProgramRun run = RunProgram(fmt::format(
                "--headless --strict --scene Level_1 --data '{}/{}' --input '{}'", scratchFolder.string(), name, file));
            EXPECT_EQ(run.exitCode, 0) << "Space held " << held << " frames, after " << frames << " frames in the dip\n"
                                       << run.log;
        }
    }
}

TEST_F(FirstLaunchTest, ReturnPressedInAHurryLeadsThroughTheStory) {
    const ProgramRun run = Played("--scene Intro", "story_in_a_hurry.input");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, GamepadBGoesBackFromThePauseScreenAndItsQuestions) {
    const ProgramRun run = Played("--scene Playground", "back_by_gamepad.input");
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

TEST_F(FirstLaunchTest, APhoneIsPlayedByTouchAlone) {
    const ProgramRun run = Played("--platform android", "android_by_touch.input");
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
