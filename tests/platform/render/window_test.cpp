/*
 * Tests the real window against an X server that the fixture starts, using xdotool for keys and
 * sizes and the server's screen file to see what is shown. The server starts before the test body
 * and ends after TearDown has closed the window. The last test runs the program without a display
 * and checks that a headless screenshot still works.
 */
#include "platform/render/window.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/base/files.h"
#include "platform/input/hardware.h"
#include "platform/input/input.h"
#include "platform/services/data_folder.h"
#include "support/picture_test.h"

/// Opening a real display makes SDL look for the desktop's message bus, and the bus library leaks when there is none.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace Platform {
namespace {

/// An X server of the test's own, whose screen can be read from a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& folder) : screenFile(folder / "Xvfb_screen0") {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe");
        server = fork();
        if (server == 0) {
            // Ends the server too if the test process dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // With -displayfd the server picks a free display number and writes it, with a
            // newline, to the pipe once it is ready. -noreset keeps it from resetting when its
            // last client leaves.
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(channel[1]).c_str(), "-noreset", "-screen", "0",
                   fmt::format("{0}x{0}x24", side).c_str(), "-fbdir", folder.c_str(), nullptr);
            // Reached when exec fails; the forked child must not go on into the test's code.
            _exit(1);
        }
        // With this end closed, the read below meets the end of the pipe if the server dies,
        // instead of waiting forever.
        close(channel[1]);
        std::string name = ":";
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(channel[0]);
        // Programs started later inherit these variables, so xdotool and the game find the same
        // screen.
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    Color CenterPixel() const { return PixelIn(Files::Read(screenFile), side / 2, side / 2); }

    /// Of the screen's file or a copy of it, counting from the top left.
    static Color PixelIn(const std::string& file, int x, int y) {
        // The file ends with the pixels, as blue, green, red and a spare byte.
        const char* pixel = &file.at(file.size() - (side * (side - y) - x) * 4);
        // Counting back from the end needs no knowledge of the header: (0, 0) is 300 * 300 * 4 =
        // 360000 bytes back, and (299, 299) is 4.
        return Color32(pixel[2], pixel[1], pixel[0]).ToColor();
    }

    const std::filesystem::path screenFile;

    static constexpr int side = 300;

private:
    pid_t server = 0;
};

class WindowTest : public PictureTest {
protected:
    void TearDown() override {
        PictureTest::TearDown();
        InputHardware::Close();
        Window::Close();
    }

    /// The X server answers in its own time.
    bool Eventually(const std::function<bool()>& condition) {
        return StepUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(10)), false); }, 30);
    }

    static void Xdotool(std::string_view commands) {
        // The search waits for a window of that title, and the commands then act on it. ASSERT_EQ
        // leaves this helper, not the test that called it.
        ASSERT_EQ(std::system(fmt::format("xdotool search --sync --name Tovalee {}", commands).c_str()), 0);
    }

    VirtualDisplay display{scratchFolder};
};

TEST_F(WindowTest, ShowsTheSceneHearsAKeyAndFollowsAResize) {
    Screen::SetMode({200, 200}, false);
    Window::Open("Tovalee");
    InputHardware::Open();
    LoadInView(R"({"components": [{"type": "SpriteRenderer", "sprite": "builtin/white", "color": "#ff0000"}]})");
    EXPECT_TRUE(Eventually([&] { return display.CenterPixel() == red; }));

    // The key below goes to whichever window has the focus, so this comes first.
    Xdotool("windowfocus --sync");
    ASSERT_EQ(std::system("xdotool key space"), 0);
    EXPECT_TRUE(Eventually([] { return Input::KeyPressed(KeyCode::Space); }));

    Xdotool("windowsize 400 200");
    EXPECT_TRUE(Eventually([] { return Camera::Main()->Aspect() == 2; }));

    ASSERT_THAT(Screen::SupportedModes(), testing::SizeIs(1));
    EXPECT_EQ(Screen::SupportedModes().front().width, VirtualDisplay::side);
    Screen::SetMode({240, 180}, false);
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2(240, 180); }));
}

TEST_F(WindowTest, AGameThatDoesNotStartSaysWhyInABoxOfItsOwn) {
    ASSERT_EQ(DataFolder::Claim(), DataFolder::Claimed::Alone);
    std::optional<ProgramRun> second;
    // RunProgram returns after the box closes, so it needs a thread of its own while this one
    // finds the box and presses Return. second is read after the join.
    std::thread game([&] {
        second = RunProgram(fmt::format("--scene MainMenu --frames 1 --data '{}'", DataFolder::Path().string()));
    });
    // The game waits until the box is closed. The box names itself in UTF-8, which xdotool does not search. The box
    // draws a line as it is given, however wide, and is cut off by the screen.
    const std::filesystem::path shown = scratchFolder / "shown";
    // Polls for the box, gives it half a second to draw, and copies the screen before the key
    // closes it. After 20 seconds timeout ends the script with a nonzero status.
    const int closed = std::system(
        fmt::format(
            R"(timeout 20 sh -c 'until box=$(xwininfo -root -children | grep -o "^ *0x[0-9a-f]* \"Tovalee\"" | grep -o "0x[0-9a-f]*"); )"
            R"(do sleep 0.1; done; sleep 0.5; cp "{}" "{}"; xdotool windowfocus --sync $box key Return')",
            display.screenFile.string(), shown.string())
            .c_str());
    game.join();
    EXPECT_EQ(closed, 0);
    const std::string screen = Files::Read(shown);
    std::size_t letterPixels = 0, atTheEdges = 0;
    for (int y = 0; y < VirtualDisplay::side; ++y) {
        for (int x = 0; x < VirtualDisplay::side; ++x) {
            // Bright pixels count as letters. One within 8 pixels of the left or right edge means
            // that a line is too wide.
            if (VirtualDisplay::PixelIn(screen, x, y).r < 0.6f) continue;
            ++letterPixels;
            atTheEdges += x < 8 || x >= VirtualDisplay::side - 8;
        }
    }
    EXPECT_GT(letterPixels, 0u);
    EXPECT_EQ(atTheEdges, 0u) << "the message runs off the screen";
    EXPECT_EQ(second->exitCode, 1);
    EXPECT_THAT(second->log, HasSubstr(DataFolder::Path().string() + " is in use by another game"));
}

using ScreenshotTest = SceneTest;

TEST_F(ScreenshotTest, NeedsNoDisplayThoughAWindowDoes) {
    // Earlier tests in this process may have set some of these, and the programs run below inherit
    // them.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    Files::Write(scratchFolder / "settings.json", R"({"scenes": ["sky"]})");
    Files::Write(scratchFolder / "sky.json",
                 R"({"objects": [{"components": [{"type": "Camera", "background": "#0000ff"}]}]})");
    const std::string arguments = fmt::format("--content '{0}' --data '{0}' --frames 2", scratchFolder.string());

    const ProgramRun windowed = RunProgram(arguments);
    EXPECT_EQ(windowed.exitCode, 2);
    EXPECT_THAT(windowed.log, HasSubstr("--headless"));

    const std::filesystem::path file = scratchFolder / "shot.png";
    EXPECT_EQ(RunProgram(fmt::format("{} --headless --screenshot '{}'", arguments, file.string())).exitCode, 0);
    // The last pixel of a 1280 by 720 picture shows the camera's background.
    EXPECT_EQ(Bitmap::Load(file).At(1279, 719), Color32(0, 0, 255));
}

}  // namespace
}  // namespace Platform
