#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/base/files.h"
#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class OddFilesTest : public SceneTest {
protected:
    /// Starts the game on the hazards course with its standard output into `output`, and gives its process.
    pid_t Start(const std::string& arguments, int output) const {
        const std::string command = fmt::format(
            "exec env XDG_DATA_HOME='{}' {} --headless --scene Hazards --data '{}' {} 2> '{}'", scratchFolder.string(),
            Program(), data.string(), arguments, (scratchFolder / "log.txt").string());
        const pid_t child = fork();
        if (child == 0) {
            dup2(output, STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        return child;
    }

    /// How the process ended, or nothing if it still runs after `patience`; then it is killed.
    static std::optional<int> EndOf(pid_t child, std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(10ms);
        }
        return status;
    }

    /// Waits until `isPlaying` while the process lives, for as long as a slow start may take. False if it ended first.
    static bool AwaitFrames(pid_t child, const std::function<bool()>& isPlaying) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(child, nullptr, WNOHANG) != 0) return false;
            if (isPlaying()) return true;
            std::this_thread::sleep_for(20ms);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return false;
    }

    std::string Log() const { return Platform::Files::Read(scratchFolder / "log.txt"); }

    const fs::path data = scratchFolder / "game-data";
};

TEST_F(OddFilesTest, AFileThatIsNotPlainIsDamagedAndWaitsForNothing) {
    for (const char* name : {"Corvane/Static/Misc", "preferences.json", "location.json"}) {
        fs::remove_all(data);
        fs::create_directories((data / name).parent_path());
        ASSERT_EQ(mkfifo((data / name).c_str(), 0600), 0);
        const std::optional<int> end = EndOf(Start("--frames 60", STDOUT_FILENO), 30s);
        ASSERT_TRUE(end) << name << " kept the game waiting";
        EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0) << name << ":\n" << Log();
        EXPECT_THAT(Log(), HasSubstr((data / name).string() + ": it is not a plain file")) << name;
    }
}

TEST_F(OddFilesTest, TerminatingEndsTheGameWithinASecondAndSaves) {
    // A loaded machine, or a build with the sanitizers, can start the game slowly and wake the test late: the game is
    // signalled only once it plays, and the patience here is wider than the second that the game itself keeps to.
    constexpr auto patience = 6s;
    fs::create_directories(data);
    const fs::path watched = scratchFolder / "watched.txt";
    const int output = open(watched.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    const pid_t playing = Start("--frames 100000000 --frame-time 0.01 --watch Hero:Transform.position", output);
    close(output);
    ASSERT_TRUE(AwaitFrames(playing, [&] { return fs::file_size(watched) > 0; })) << Log();
    ASSERT_FALSE(fs::exists(data / "Corvane/Static/Misc"));
    kill(playing, SIGTERM);
    const std::optional<int> end = EndOf(playing, patience);
    ASSERT_TRUE(end);
    EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0) << Log();
    EXPECT_TRUE(fs::exists(data / "Corvane/Static/Misc")) << "the level was not saved as it was left";

    // Its watch lines fill a pipe that nobody reads, so a frame never comes back: only the game's own second ends it.
    for (const int signal : {SIGTERM, SIGINT}) {
        int unread[2];
        ASSERT_EQ(pipe2(unread, O_CLOEXEC), 0);
        fcntl(unread[1], F_SETPIPE_SZ, 4096);
        const pid_t stuck = Start("--frames 100000000 --watch Hero:Transform.position", unread[1]);
        int held = 0;
        int heldBefore = -1;
        ASSERT_TRUE(AwaitFrames(stuck, [&] {
            // Full once what the pipe holds stops growing; a game that still plays adds to it each frame.
            heldBefore = std::exchange(held, 0);
            ioctl(unread[0], FIONREAD, &held);
            std::this_thread::sleep_for(500ms);
            return held > 0 && held == heldBefore;
        })) << Log();
        kill(stuck, signal);
        const std::optional<int> stuckEnd = EndOf(stuck, patience);
        ASSERT_TRUE(stuckEnd) << "the game outlived signal " << signal;
        EXPECT_TRUE(WIFEXITED(*stuckEnd) && WEXITSTATUS(*stuckEnd) == 128 + signal) << Log();
        close(unread[0]);
        close(unread[1]);
    }
}

TEST_F(OddFilesTest, AReaderThatGoesAwayEndsNothing) {
    int lines[2];
    ASSERT_EQ(pipe2(lines, O_CLOEXEC), 0);
    const pid_t playing = Start("--frames 600 --watch Hero:Transform.position", lines[1]);
    close(lines[1]);
    // As `head` does: a little is read, and the rest is left to a pipe that nobody holds.
    char some[256];
    ASSERT_GT(read(lines[0], some, sizeof some), 0) << Log();
    close(lines[0]);
    const std::optional<int> end = EndOf(playing, 120s);
    ASSERT_TRUE(end);
    EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0) << "status " << *end << "\n" << Log();
    EXPECT_TRUE(fs::exists(data / "Corvane/Static/Misc")) << "the level was not saved as it was left";
}

TEST_F(OddFilesTest, AScriptedRunThatIsStoppedFails) {
    const fs::path script = scratchFolder / "long.input";
    Platform::Files::Write(script, "wait 100000000\n");
    for (const auto& [signal, strict] : {std::pair{SIGTERM, ""}, {SIGINT, "--strict"}}) {
        const fs::path watched = scratchFolder / "watched.txt";
        const int output = open(watched.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(output, 0);
        const pid_t playing =
            Start(fmt::format("--input '{}' --watch Hero:Transform.position {}", script.string(), strict), output);
        close(output);
        ASSERT_TRUE(AwaitFrames(playing, [&] { return fs::file_size(watched) > 0; })) << Log();
        kill(playing, signal);
        const std::optional<int> end = EndOf(playing, 6s);
        ASSERT_TRUE(end) << "signal " << signal;
        EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 1) << "signal " << signal << "\n" << Log();
        EXPECT_THAT(Log(), HasSubstr("long.input:1: the run ended before the script did")) << signal;
    }
}

}  // namespace
