/*
 * Runs the program on a scratch folder holding a one-camera scene and judges it from outside, by
 * exit code, log and files left behind. The tests expect 2 for arguments that are refused, 1 for a
 * run that began and then failed, and 0 for success. Most go through the fixture's two-frame run;
 * those that need another frame count or data folder build the whole command themselves.
 */
#include <sys/stat.h>

#include "platform/base/files.h"
#include "platform/render/bitmap.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;
namespace Files = Platform::Files;

/// Runs a blue sky of one camera, from a content folder of its own.
class CommandLineTest : public SceneTest {
protected:
    void SetUp() override {
        Files::Write(scratchFolder / "settings.json", R"({"scenes": ["sky"]})");
        Files::Write(scratchFolder / "sky.json",
                     R"({"objects": [{"components": [{"type": "Camera", "background": "#0000ff"}]}]})");
    }

    // The one folder serves as both content and data. Two frames are the budget for each caller,
    // so a script that waits longer is cut short.
    ProgramRun Play(const std::string& arguments) const {
        return RunProgram(
            fmt::format("--content '{0}' --data '{0}' --headless --frames 2 {1}", scratchFolder.string(), arguments));
    }
};

TEST_F(CommandLineTest, AFrameTimeMustBeAFiniteNumberOfSecondsAboveZero) {
    // 1e39 is finite as a double but overflows a float, and 1e-50 rounds to zero in one. "0.5s"
    // starts with a good number, so the text must be read to its end.
    for (const char* seconds : {"nan", "NaN", "1e39", "inf", "-inf", "0", "-1", "1e-50", "abc", "0.5s"}) {
        const ProgramRun run = Play(fmt::format("--frame-time {}", seconds));
        EXPECT_EQ(run.exitCode, 2) << seconds;
        EXPECT_THAT(run.log, HasSubstr("--frame-time")) << seconds;
    }
    EXPECT_EQ(Play("--frame-time 0.02").exitCode, 0);
}

TEST_F(CommandLineTest, ArgumentsOutOfTheirRangeAreRefused) {
    // The first seed is 2^64 and the second is one below the smallest signed 64-bit number.
    for (const char* arguments :
         {"--seed 18446744073709551616", "--seed -9223372036854775809", "--seed 1.5", "--seed ''", "--screenshot ''"}) {
        const ProgramRun run = Play(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        // The text up to the first space is the option itself, so "--seed 1.5" must be complained
        // of as "--seed".
        EXPECT_THAT(run.log, HasSubstr(std::string_view(arguments).substr(0, std::string_view(arguments).find(' '))))
            << arguments;
    }
    // An unset variable of a script must not play on the user's own saves.
    const ProgramRun noData =
        RunProgram(fmt::format("--content '{}' --data '' --headless --frames 2", scratchFolder.string()));
    EXPECT_EQ(noData.exitCode, 2);
    EXPECT_THAT(noData.log, HasSubstr("--data"));
    EXPECT_FALSE(fs::exists(scratchFolder / "tovalee"));
    // Both ends of the signed 64-bit range are still accepted.
    for (const char* seed : {"9223372036854775807", "-9223372036854775808", "0"}) {
        EXPECT_EQ(Play(fmt::format("--seed {}", seed)).exitCode, 0) << seed;
    }
    // Said in a line that can be read.
    const ProgramRun negative =
        RunProgram(fmt::format("--content '{0}' --data '{0}' --headless --frames -1", scratchFolder.string()));
    EXPECT_EQ(negative.exitCode, 2);
    EXPECT_THAT(negative.log, HasSubstr("--frames: Value -1 not in range 0 to 2147483647"));
    // The bound covers the whole log, so the message cannot come buried in pages of other text.
    EXPECT_LT(negative.log.size(), 300u) << negative.log;
}

TEST_F(CommandLineTest, AWatchThatNoFrameHadIsAnError) {
    const ProgramRun run = Play("--strict --watch No:Transform.position");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.log, HasSubstr("--watch No:Transform.position: no frame had this member"));
    // With no frame there is nothing that a frame lacked.
    const ProgramRun none = RunProgram(
        fmt::format("--content '{0}' --data '{0}' --headless --frames 0 --strict --watch No:Transform.position",
                    scratchFolder.string()));
    EXPECT_EQ(none.exitCode, 0) << none.log;
    EXPECT_THAT(none.log, Not(HasSubstr("no frame had")));
}

TEST_F(CommandLineTest, AScriptThatTheRunCutsShortFails) {
    Files::Write(scratchFolder / "long.input", "wait 1\nwait 10\n");
    const ProgramRun run = Play(fmt::format("--input '{}/long.input'", scratchFolder.string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.log, HasSubstr("long.input:2: the run ended before the script did"));
    Files::Write(scratchFolder / "short.input", "wait 1\n");
    EXPECT_EQ(Play(fmt::format("--input '{}/short.input'", scratchFolder.string())).exitCode, 0);
}

TEST_F(CommandLineTest, AScreenshotIsWrittenOnlyAsAPlainFile) {
    const fs::path precious = scratchFolder / "precious.txt";
    const fs::path shot = scratchFolder / "shot.png";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link", [&] { fs::create_symlink(precious, shot); }},
        {"a pipe", [&] { mkfifo(shot.c_str(), 0600); }},
        {"a folder", [&] { fs::create_directory(shot); }},
    };
    for (const auto& [name, prepare] : cases) {
        // This removes a link itself, not the file it points to, and clears whatever the case
        // before left.
        fs::remove_all(shot);
        Files::Write(precious, "kept");
        prepare();
        // symlink_status looks at the link, where status would follow it and report the plain file
        // behind.
        const fs::file_type before = fs::symlink_status(shot).type();
        // The same path is tried as an argument and as a script's step. The second way reads
        // "shot.png.input", written below.
        for (const char* way : {"--screenshot '{}'", "--input '{}.input'"}) {
            Files::Write(shot.string() + ".input", fmt::format("screenshot {}", shot.string()));
            const ProgramRun run = Play(fmt::format(fmt::runtime(way), shot.string()));
            EXPECT_EQ(run.exitCode, 1) << name << ", " << way;
            EXPECT_THAT(run.log, HasSubstr(shot.string())) << name << ", " << way;
            EXPECT_EQ(fs::symlink_status(shot).type(), before) << name << ", " << way;
            EXPECT_EQ(Files::Read(precious), "kept") << name << ", " << way;
        }
    }

    // The last case leaves a folder here, which has to go before a plain file can take the name.
    fs::remove_all(shot);
    Files::Write(shot, "an older picture");
    EXPECT_EQ(Play(fmt::format("--screenshot '{}'", shot.string())).exitCode, 0);
    // Loading proves that the old text was replaced by a real picture, and the blue is the
    // camera's background, #0000ff.
    EXPECT_EQ(Platform::Bitmap::Load(shot).At(0, 0), Platform::Color32(0, 0, 255));
}

TEST_F(CommandLineTest, AScreenshotThatCannotBeWrittenIsAnErrorNamingThePath) {
    Files::Write(scratchFolder / "file", "");
    // The first path has a plain file where a folder is needed; the second lies in /proc, where
    // not even root can create files.
    for (const fs::path& file : {scratchFolder / "file/shot.png", fs::path("/proc/tovalee-shot.png")}) {
        const ProgramRun run = Play(fmt::format("--screenshot '{}'", file.string()));
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_THAT(run.log, HasSubstr(file.string())) << file;
    }
}

}  // namespace
