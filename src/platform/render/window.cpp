/*
 * Keeps one SDL window and its OpenGL ES 3.0 context in state that Window and Screen share.
 * Window::Open makes both for display, while RequireContext makes them hidden on the offscreen
 * driver if there is no context yet. Screen's setters record what is wanted at any time but touch
 * SDL only while the window is shown, so a mode set before Open decides the size it opens with.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/render/screen.h"

namespace Platform {
namespace {

constexpr DisplayMode simulatedModes[] = {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
constexpr int smallestWindow = 180;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isShown = false;  ///< False while `window` only serves to hold the context.

DisplayMode wantedMode = simulatedModes[0];
bool isFullScreen = false;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

void CreateWindowAndContext(const char* title, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wantedMode.width,
                              wantedMode.height, SDL_WINDOW_OPENGL | flags);
    if (!window) Fail("Cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
}

/// Finding no display, SDL settles for a driver that shows nothing. That is right only if the user asked for it.
bool StartVideoOnADisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint is accepted whatever it is. Otherwise "offscreen" and "dummy"
    // count as having no display.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

DisplayMode FromSdl(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

void EnterFullScreen(Uint32 kind) {
    if (SDL_SetWindowFullscreen(window, kind) != 0) Log::Warning("Cannot go full screen: {}", SDL_GetError());
}

void CoverTheDesktop() {
    // Without a window manager the request alone resizes nothing, and the picture would be cut off.
    if (SDL_Rect desktop; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
        SDL_SetWindowSize(window, desktop.w, desktop.h);
        SDL_SetWindowPosition(window, desktop.x, desktop.y);
    }
    EnterFullScreen(SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ApplyWantedMode() {
    // Full screen is left first, so that the size and position below apply to an ordinary window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, wantedMode.width, wantedMode.height);
    // Centres on the display the window is already on; plain SDL_WINDOWPOS_CENTERED would move it
    // to the first one.
    const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
    if (!isFullScreen) return SDL_SetWindowPosition(window, centered, centered);
    const SDL_DisplayMode mode{.w = wantedMode.width, .h = wantedMode.height, .refresh_rate = wantedMode.refreshRate};
    SDL_SetWindowDisplayMode(window, &mode);
    EnterFullScreen(SDL_WINDOW_FULLSCREEN);
}

Vector2Int ScreenSize() {
    Vector2Int size{wantedMode.width, wantedMode.height};
    // The user can resize a shown window, so its real size is asked for. Without one the wanted
    // size stands in: 1280 by 720 until SetMode changes it.
    if (isShown) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

void Window::Open(const std::string& title) {
    // The game turns SIGINT and SIGTERM into an orderly exit itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!StartVideoOnADisplay()) throw std::runtime_error("There is no display. Use --headless to run without one.");
    CreateWindowAndContext(title.c_str(), SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(window, smallestWindow, smallestWindow);
    // Applies to the current context, so it has to follow the context's creation. Present then
    // waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Set only after the steps that can throw, so IsOpen stays false when opening fails.
    isShown = true;
    if (isFullScreen) CoverTheDesktop();
}

void Window::Close() {
    if (!std::exchange(isShown, false)) return;
    SDL_SetWindowFullscreen(window, 0);
    SDL_HideWindow(window);
}

bool Window::IsOpen() { return isShown; }

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::RequireContext() {
    if (context) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw offscreen");
    CreateWindowAndContext("", SDL_WINDOW_HIDDEN);
}

int Screen::Width() { return ScreenSize().x; }

int Screen::Height() { return ScreenSize().y; }

bool Screen::IsFullScreen() { return isFullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    // The wish is recorded even with no window shown, and Open acts on it later.
    if (std::exchange(isFullScreen, fullScreen) == fullScreen || !isShown) return;
    if (fullScreen) {
        CoverTheDesktop();
    } else {
        ApplyWantedMode();
    }
}

std::vector<DisplayMode> Screen::SupportedModes() {
    if (!isShown) return {std::begin(simulatedModes), std::end(simulatedModes)};
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(window);
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) != 0) continue;
        // SDL lists a mode once for each pixel format.
        if (std::ranges::find(modes, FromSdl(mode)) == modes.end()) modes.push_back(FromSdl(mode));
    }
    return modes;
}

DisplayMode Screen::CurrentMode() {
    SDL_DisplayMode mode;
    if (!isShown || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return wantedMode;
    // The size is the window's and only the rate is the display's: a 1280 by 720 window on a 1920
    // by 1080 desktop at 60 Hz gives {1280, 720, 60}.
    return {Width(), Height(), mode.refresh_rate};
}

void Screen::SetMode(DisplayMode mode, bool fullScreen) {
    // A rate of zero or less keeps the current one. It is looked up before `wantedMode` is
    // overwritten, because CurrentMode falls back on that: {1600, 900, 0} set before a window
    // opens, with the initial mode in place, becomes {1600, 900, 60}.
    if (mode.refreshRate <= 0) mode.refreshRate = CurrentMode().refreshRate;
    wantedMode = {std::max(mode.width, 1), std::max(mode.height, 1), mode.refreshRate};
    isFullScreen = fullScreen;
    if (isShown) ApplyWantedMode();
}

}  // namespace Platform
