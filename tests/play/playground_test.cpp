/*
 * Plays the Playground scene in separate headless processes, comparing their output or letting one
 * build on the other's saved data, and listens to the hero in this process through a loopback
 * audio output.
 */
#include "platform/audio/audio_output.h"
#include "support/scene_test.h"

namespace {

using PlaygroundTest = SceneTest;

TEST_F(PlaygroundTest, TheScriptReachesTheFlagAndDoesSoTheSameWayEveryTime) {
    const std::string arguments =
        "--headless --strict --scene Playground --input tests/play/playground.txt "
        "--watch Hero:Transform.position --watch Hero:SpriteRenderer.sprite "
        "--watch 'Star 3/Picture:Transform.position'";
    const ProgramRun first = RunProgram(arguments);
    EXPECT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.output.find("art/hero:run_5"), std::string::npos);
    // Comparing inside EXPECT_TRUE keeps two long outputs out of the failure message.
    EXPECT_TRUE(RunProgram(arguments).output == first.output);
}

TEST_F(PlaygroundTest, AReplayWithFewerStarsKeepsTheStarsEarnedBefore) {
    // Both runs share this folder, so the replay starts from the stars the first run saved.
    const std::string data = scratchFolder.string() + "/data";
    const ProgramRun first = RunProgram(
        fmt::format("--headless --strict --scene Playground --data '{}' --input tests/play/playground.txt", data));
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const ProgramRun replay = RunProgram(fmt::format(
        "--headless --strict --scene Playground --data '{}' --input tests/play/replay_with_fewer_stars.input", data));
    EXPECT_EQ(replay.exitCode, 0) << replay.log;
}

TEST_F(PlaygroundTest, TheHeroIsHeard) {
    ASSERT_TRUE(Platform::AudioOutput::OpenLoopback());
    // Steps the game and renders its sound by turns, and returns the highest sample met.
    const auto loudestDuring = [&](int frames) {
        float loudest = 0;
        for (; frames > 0; --frames) {
            Step();
            loudest = std::max(loudest, std::ranges::max(Platform::AudioOutput::RenderLoopback(735)));
        }
        return loudest;
    };
    Load(R"({"template": "templates/level"}, {"template": "templates/floor"}, {"template": "templates/hero"})");
    // The first 60 frames are thrown away, so that sounds of the start do not spoil the silence
    // measured next.
    loudestDuring(60);
    EXPECT_LT(loudestDuring(10), 0.001f);
    Press(KeyCode::Space);
    EXPECT_GT(loudestDuring(10), 0.02f);
    Platform::AudioOutput::Close();
}

}  // namespace
