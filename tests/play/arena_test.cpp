#include "support/scene_test.h"

namespace {

using ArenaCourseTest = SceneTest;

TEST_F(ArenaCourseTest, IsPlayedFromTheShooterThroughTheCellarToTheWardensPrize) {
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Arena --data '{}/data' --input tests/play/arena.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
