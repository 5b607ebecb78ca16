#include "app/play.h"

#include <csignal>

#include "app/frame_pacer.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"
#include "platform/frame/frame.h"
#include "platform/frame/time.h"
#include "platform/render/drawing.h"
#include "platform/render/window.h"
#include "platform/scene/object_path.h"

namespace App {
namespace {

using namespace Platform;

constexpr float headlessFrameTime = 1.f / 60;

volatile std::sig_atomic_t interrupted = 0;

void QuitInOrderOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
}

void LoadFirstScene(const Options& options) {
    if (options.scene.empty() && SceneLoader::Count() == 0) throw ContentError("settings.json: it lists no scenes");
    SceneLoader::LoadNow(options.scene.empty() ? SceneLoader::NameAt(0) : options.scene);
}

/// A member that the running scene lacks is null.
void PrintWatches(const std::vector<std::string>& watches) {
    if (watches.empty()) return;
    Value::Map line{{"frame", Time::Frame()}, {"scene", SceneLoader::CurrentName()}};
    for (const std::string& address : watches) line.emplace_back(address, ReadMember(address).value_or(Value()));
    fmt::print("{}\n", Value(std::move(line)).ToJson());
}

/// A failure must not keep the scene from unloading, which is when the game saves.
void SaveScreenshot(const std::filesystem::path& file) {
    try {
        Drawing::Screenshot().Save(file);
    } catch (const std::exception& failure) {
        Log::Error("No screenshot was saved: {}", failure.what());
    }
}

bool ShouldGoOn(const Options& options) { return !interrupted && (!options.frames || Time::Frame() < *options.frames); }

}  // namespace

ExitCode Play(const Options& options) {
    QuitInOrderOnSignals();
    if (!options.headless) Window::Open("Tovalee");
    LoadFirstScene(options);

    FramePacer pacer;
    while (ShouldGoOn(options)) {
        const float elapsed = options.headless ? headlessFrameTime : pacer.AwaitNextFrame(Time::TargetFrameRate());
        RunFrame(options.frameTime.value_or(elapsed));
        PrintWatches(options.watches);
    }
    if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
    ShutDown();
    Window::Close();
    return options.strict && Log::ErrorCount() > 0 ? ExitCode::ErrorsLogged : ExitCode::Success;
}

}  // namespace App
