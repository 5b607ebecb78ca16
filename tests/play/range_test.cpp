/*
 * Plays the Range course to its end in one headless process, then starts another on the same data
 * folder for a single frame to read the arrow count it shows.
 */
#include "support/scene_test.h"

namespace {

using LongRangeTest = SceneTest;

TEST_F(LongRangeTest, IsPlayedToItsEndAndTheArrowsAreStillCountedInTheNextRun) {
    const auto play = [&](const std::string& options) {
        return RunProgram(
            fmt::format("--headless --strict --scene Range --data '{}/data' {}", scratchFolder.string(), options));
    };
    const ProgramRun first = play("--input tests/play/range.input");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_THAT(play("--frames 1 --watch Bow/Quiver:TextLabel.text").output, HasSubstr("11 / 12"));
}

}  // namespace
