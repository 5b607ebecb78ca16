#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;

using ArenaCourseTest = SceneTest;

TEST_F(ArenaCourseTest, IsPlayedFromTheShooterThroughTheCellarToTheWardensPrizeAndThenAgainFromItsStart) {
    for (const char* script : {"tests/play/arena.input", "tests/play/arena_again.input"}) {
        const ProgramRun run = RunProgram(fmt::format("--headless --strict --scene Arena --data '{}/data' --input {}",
                                                      scratchFolder.string(), script));
        ASSERT_EQ(run.exitCode, 0) << script << "\n" << run.log;
    }
    // The finished course forgot its flag, its lock and what was taken in its cellar.
    const fs::path saved = scratchFolder / "data/Corvane/Tovalee";
    EXPECT_EQ(Platform::Files::Read(saved / "Arena"), R"({"value":true})");
    for (const char* record : {"Arena_checkpoint", "Arena_lock", "Arena_cellar_star", "Arena_cellar_coin_1",
                               "Arena_cellar_coin_2", "Arena_cellar_coin_3"}) {
        EXPECT_FALSE(fs::exists(saved / record)) << record;
    }
}

/// From the Warden's flag, where an unfinished run left the player, down to the cellar and back up, twice.
TEST_F(ArenaCourseTest, TheCellarsStarCountsUpstairsAndItsCoinsAreTakenOnce) {
    Platform::Files::Write(scratchFolder / "data/Corvane/Tovalee/Arena_checkpoint", R"({"value":2})");
    const ProgramRun run = RunProgram(fmt::format(
        "--headless --strict --scene Arena --data '{}/data' --input tests/play/cellar.input", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

/// Its sign can be read in peace, out of the shooter's reach.
TEST_F(ArenaCourseTest, TheShooterSparesAHeroAtItsSign) {
    const ProgramRun run = RunProgram(
        fmt::format("--headless --strict --scene Arena --data '{}/data' --input tests/play/arena_shooter.input",
                    scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 0) << run.log;
}

}  // namespace
