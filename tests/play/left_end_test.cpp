/*
 * Plays the same input script in the three story levels, each with its own data folder so that no
 * run sees another's progress.
 */
#include "support/scene_test.h"

namespace {

class LeftEnd : public SceneTest {};

TEST_F(LeftEnd, EachStoryLevelShowsTheWallThatStopsTheFox) {
    for (const char* scene : {"Level_1", "Level_2", "Level_3"}) {
        const ProgramRun run =
            RunProgram(fmt::format("--headless --strict --data '{}/{}' --scene {} --input tests/play/left_end.input",
                                   scratchFolder.string(), scene, scene));
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.log;
    }
}

}  // namespace
