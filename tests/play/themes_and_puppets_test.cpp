/*
 * Plays the Themes and Puppets levels from their scripts in separate headless processes. Each has
 * a data folder named after its scene, so neither starts from what the other saved.
 */
#include "support/scene_test.h"

namespace {

using LongThemesAndPuppetsTest = SceneTest;

TEST_F(LongThemesAndPuppetsTest, EachScriptTakesItsLevelsThreeStarsOnTheWayToTheGate) {
    constexpr std::string_view levels[][2] = {{"Themes", "themes.input"}, {"Puppets", "puppets.input"}};
    for (const auto& [scene, file] : levels) {
        const ProgramRun run =
            RunProgram(fmt::format("--headless --strict --scene {0} --data '{1}/{0}' --input tests/play/{2}", scene,
                                   scratchFolder.string(), file));
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.log;
    }
}

}  // namespace
