/*
 * Plays input scripts inside a loaded scene and checks how many frames they take, what they log
 * and where they stop. The hero moves one unit per frame while D is held, so its x counts the
 * frames in which the script held the key. The last test runs the whole program instead, to see a
 * script's result become an exit code.
 */
#include "app/script/input_script.h"

#include "platform/base/files.h"
#include "support/scene_test.h"

using namespace Platform;
using testing::Not;

/// Moves one unit to the right in each frame in which D is held.
class KeyWalker final : public Component {
    DESCRIBED(KeyWalker);

    void EachFrame() override {
        // The step ignores the frame time, which keeps positions whole numbers that a script can
        // compare exactly.
        if (Input::KeyHeld(KeyCode::D)) GetTransform().Move(Vector3::right);
    }
};

DESCRIBE(KeyWalker, Component);

namespace {

class InputScriptTest : public SceneTest {
protected:
    void SetUp() override { Load(R"({"name": "The Hero", "components": [{"type": "KeyWalker"}]})"); }
};

TEST_F(InputScriptTest, WaitsLastExactlyAsLongAsTheyMust) {
    const int start = Time::Frame();
    EXPECT_TRUE(PlayScript(R"(
        wait-scene Test  # Already there.
        key D down
        wait 3
        expect "The Hero:Transform.position" == [3,0,0]
        wait-until "The Hero:Transform.position.x" > 9.5 within 7
        key D up
        key D tap
        wait 4
        expect "The Hero:Transform.position.x" == 11)"));
    // The waits take 3 + 7 + 4 frames, and the other steps take none. x is 3 after the first,
    // passes 9.5 at 10 on the last frame allowed, and the tap adds one more to make 11.
    EXPECT_EQ(Time::Frame() - start, 14);
}

TEST_F(InputScriptTest, AFailureNamesItsLineAndEndsTheScript) {
    const std::pair<std::string, std::string> failures[] = {
        {R"(expect "The Hero:Transform.position.x" < 0)", "but it is 0"},
        {"expect Nobody:Transform.position.x != 1", "no such member"},
        {R"(wait-until "The Hero:Transform.position.y" >= 1 within 5)", "gave up after 5 frames"},
        {"wait-scene MainMenu within 5", "but it is Test"},
        // A scene that no setting lists is never reached: the wait fails at once.
        {"wait-scene Elsewhere", R"(lists no scene "Elsewhere")"},
    };
    for (const auto& [step, complaint] : failures) {
        const int start = Time::Frame();
        EXPECT_FALSE(PlayScript("wait 1\n" + step + "\nkey D down\nwait 1"));
        // One matcher in ElementsAre demands exactly one log entry, so a failure that is reported
        // twice fails too.
        EXPECT_THAT(TakeLog(), ElementsAre(testing::AllOf(HasSubstr("script:2:"), HasSubstr(complaint))));
        EXPECT_LE(Time::Frame() - start, 8) << step;
    }
    // The scene is shared by all the failures, so a single script that ran on to "key D down"
    // would have moved the hero.
    EXPECT_EQ(PositionOf("The Hero").x, 0);
}

TEST_F(InputScriptTest, BadLinesAreRejectedBeforeAnythingRuns) {
    for (const std::string line :
         {"wiat 3", "wait", "wait -1", "wait 1.5", "wait 1 2", "key Spcae down", "key A sideways", "touch 0 down 1",
          "wheel nan", "expect \"A:B.c == 1", "expect A:B.c < up", "wait-until A:Transform.positon.x > 1",
          "expect A:Transfrom.position.x == 1"}) {
        // Constructing the script is enough to throw; nothing is played. The leading line break
        // puts the bad line second. Misspelt components and members are caught here, whereas an
        // unknown object, as in the test above, fails only when its step is played.
        EXPECT_THAT([&] { App::InputScript("\n" + line, "file"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("file:2:")))
            << line;
    }
}

TEST_F(InputScriptTest, TheProgramEndsWithItsScriptAndReportsFailure) {
    Files::Write(scratchFolder / "settings.json", R"({"scenes": ["Empty"]})");
    Files::Write(scratchFolder / "Empty.json", R"({"objects": [{"name": "A"}]})");
    const auto run = [this](std::string_view script) {
        Files::Write(scratchFolder / "script.txt", script);
        return RunProgram(fmt::format(
            "--headless --platform android --content '{0}' --input '{0}/script.txt' --watch A:Transform.position "
            "--watch B:Transform.position",
            scratchFolder.string()));
    };
    // No frame count is given, so the script's end ends the run: three frames, and one line of
    // output for each.
    const ProgramRun good = run("wait 3\nexpect A:Transform.position.x == 0");
    EXPECT_EQ(good.exitCode, 0) << good.log;
    EXPECT_EQ(std::ranges::count(good.output, '\n'), 3);
    EXPECT_THAT(good.output, Not(HasSubstr("null")));
    EXPECT_THAT(good.log, HasSubstr("--watch B:Transform.position: the scene Empty has no such member"));
    // The first and last places found are the same, so the missing member is reported once and not
    // in each frame.
    EXPECT_EQ(good.log.find("--watch B:Transform.position: the scene"),
              good.log.rfind("--watch B:Transform.position: the scene"));
    // A failed expectation gives 1, a script that cannot be read gives 2.
    EXPECT_EQ(run("expect A:Transform.position.x == 1").exitCode, 1);
    EXPECT_EQ(run("dance").exitCode, 2);
}

}  // namespace
