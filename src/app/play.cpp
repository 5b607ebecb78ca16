#include "app/play.h"

#include <unistd.h>

#include <csignal>

#include "app/frame_pacer.h"
#include "app/persistent_objects.h"
#include "app/script/input_script.h"
#include "core/save/storage.h"
#include "platform/audio/audio_output.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/frame/frame.h"
#include "platform/frame/time.h"
#include "platform/input/hardware.h"
#include "platform/maths/random.h"
#include "platform/render/drawing.h"
#include "platform/render/window.h"
#include "platform/scene/hook_schedule.h"
#include "platform/scene/object_path.h"
#include "platform/scene/scene.h"
#include "platform/services/application.h"
#include "platform/services/data_folder.h"
#include "platform/services/preferences.h"
#include "platform/services/wall_clock.h"
#include "shell/ads/ads_manager.h"

namespace App {
namespace {

using namespace Platform;

constexpr float headlessFrameTime = 1.f / 60;

volatile std::sig_atomic_t endingSignal = 0;

/// The frame sees the request and unloads the scene in order, which saves. A frame that does not come back within a
/// second is waiting on something that may never come, and the process ends as the signal asked. A reader of the
/// output that goes away fails the writes to it, and ends nothing.
void QuitInOrderOnSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGALRM, [](int) { _exit(128 + endingSignal); });
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int signal) {
            if (endingSignal != 0) _exit(128 + signal);
            endingSignal = signal;
            Application::Quit();
            alarm(1);
        });
    }
}

/// A refusal to start is also shown where a player who started the game from the desktop can see it.
void RefuseToStart(const std::string& why) {
    Log::Error("{}", why);
    Application::ShowMessage("Tovalee", why);
}

/// False if the data folder cannot be kept for this game alone: another game may play on it, and two would write over
/// each other's saves. Whatever half-written files of the game lie there were left by a game that no longer runs.
bool ClaimDataFolder() {
    try {
        DataFolder::Path();
    } catch (const std::system_error& failure) {
        // With no folder to write in, no other game's saves are at risk.
        Log::Warning("{}", failure.what());
        return true;
    }
    const std::string folder = DataFolder::Path().string();
    try {
        switch (DataFolder::Claim()) {
            case DataFolder::Claimed::Alone: break;
            case DataFolder::Claimed::ByAnother:
                RefuseToStart(fmt::format("{} is in use by another game, which must end first", folder));
                return false;
            case DataFolder::Claimed::WithoutLocks:
                // Another game's half-written files may lie there too.
                Log::Warning(
                    "{}: the file system keeps no locks, so a second game on it could write over this one's "
                    "saves",
                    folder);
                return true;
        }
    } catch (const std::system_error& failure) {
        RefuseToStart(
            fmt::format("{} cannot be kept for this game alone, so it does not start: another game could "
                        "write over its saves. {}",
                        folder, failure.what()));
        return false;
    }
    Files::RemoveLeftovers(DataFolder::Path(), Files::Depth::ThisFolder, [](const std::filesystem::path& file, auto&) {
        return file == Preferences::File() || file == ::AdsManager::LocationFilePath();
    });
    Corvane::Storage::RemoveLeftovers();
    return true;
}

bool SetUpServices(const Options& options) {
    Host::Current() = options.host;
    Host::Current().hasPlayer = !options.headless;
    if (!options.data.empty()) DataFolder::Use(options.data);
    if (!ClaimDataFolder()) return false;
    if (options.headless) WallClock::Simulate();

    const bool mustRepeat = options.headless || !options.inputScript.empty();
    Random::InitState(options.seed.value_or(mustRepeat ? 0 : WallClock::UtcNow().time_since_epoch().count()));
    return true;
}

/// The window and the input and sound devices, open for as long as this lives.
struct Devices {
    Devices() {
        Window::Open("Tovalee");
        InputHardware::Open();
        AudioOutput::OpenDevice();
    }
    Devices(const Devices&) = delete;
    ~Devices() {
        AudioOutput::Close();
        InputHardware::Close();
        Window::Close();
    }
};

/// However the run ends, the scene is unloaded in order, which is when the game saves.
struct OrderlyEnd {
    OrderlyEnd() = default;
    OrderlyEnd(const OrderlyEnd&) = delete;
    ~OrderlyEnd() { ShutDown(); }
};

std::optional<InputScript> ReadScript(const std::filesystem::path& file) {
    if (file.empty()) return {};
    return InputScript(Files::Read(file), file);
}

void LoadFirstScene(const Options& options) {
    if (options.scene.empty() && SceneLoader::Count() == 0) throw ContentError("settings.json: it lists no scenes");
    CreatePersistentObjects();
    SceneLoader::LoadNow(options.scene.empty() ? SceneLoader::NameAt(0) : options.scene);
}

/// Whether the lines could be written all along, and so every frame looked for each watched member.
bool hasReader = true;
/// For each watched member that a frame looked for, whether some frame had it, so that the end of the run can name
/// those that none had.
std::map<std::string, bool> watchesFound;

/// A member that the running scene lacks is left out of the line, and said once until it is there again. Once the
/// reader of the lines has gone, the game plays on without them.
void PrintWatches(const std::vector<std::string>& watches) {
    if (watches.empty() || !hasReader) return;
    static std::set<std::string> missing;
    Value::Map line{{"frame", Time::Frame()}, {"scene", SceneLoader::CurrentName()}};
    for (const std::string& address : watches) {
        std::optional<Value> value = ReadMember(address);
        bool& found = watchesFound[address];
        if (value) {
            found = true;
            missing.erase(address);
            line.emplace_back(address, std::move(*value));
        } else if (missing.insert(address).second) {
            Log::Warning("--watch {}: the scene {} has no such member", address, SceneLoader::CurrentName());
        }
    }
    try {
        fmt::print("{}\n", Value(std::move(line)).ToJson());
    } catch (const std::system_error& failure) {
        hasReader = false;
        Log::Warning("--watch: the lines can no longer be written, and are left out from here on: {}", failure.what());
    }
}

bool SaveScreenshot(const std::filesystem::path& file) {
    try {
        Drawing::Screenshot().Save(file);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("No screenshot was saved at {}: {}", file.string(), failure.what());
        return false;
    }
}

/// Content that was never baked plays without what the bake builds, such as terrain: said once, at the first scene
/// that misses it.
void WarnOfUnbakedScene(const Options& options) {
    static std::string lastScene;
    static bool hasWarned = false;
    if (hasWarned || Settings::Get().baked || std::exchange(lastScene, SceneLoader::CurrentName()) == lastScene) return;
    const auto builds = [](Component* each) {
        return each->Overrides(Hook::Validated) || each->Overrides(Hook::EditorUpdate);
    };
    if (std::ranges::none_of(Scene::FindAll<Component>(Inactive::Include), builds)) return;
    hasWarned = true;
    Log::Warning(
        "{} was never baked, so the scene {} has no terrain, ropes or path grids: play the copy that the build "
        "bakes, or run \"tovalee bake --content {} --out DIR\" and play DIR",
        options.content.string(), lastScene, options.content.string());
}

bool ShouldGoOn(const Options& options) {
    return !Application::IsQuitting() && (!options.frames || Time::Frame() < *options.frames);
}

/// False if the screenshot that was asked for could not be saved.
bool RunGame(const Options& options, std::optional<InputScript>& script) {
    std::optional<Devices> devices;
    if (!options.headless) devices.emplace();
    const OrderlyEnd orderlyEnd;
    LoadFirstScene(options);

    FramePacer pacer;
    while ((!script || script->Advance()) && ShouldGoOn(options)) {
        const float elapsed = options.headless ? headlessFrameTime : pacer.AwaitNextFrame(Time::TargetFrameRate());
        RunFrame(options.frameTime.value_or(elapsed));
        WarnOfUnbakedScene(options);
        PrintWatches(options.watches);
    }
    // Most likely a name written wrong, which the lines alone would never show. Only where every frame looked is it
    // known that none had it: not if no frame ran, nor once the reader went.
    for (const std::string& address : options.watches) {
        const auto found = watchesFound.find(address);
        if (hasReader && found != watchesFound.end() && !found->second) {
            Log::Error("--watch {}: no frame had this member", address);
        }
    }
    return options.screenshot.empty() || SaveScreenshot(options.screenshot);
}

}  // namespace

ExitCode Play(const Options& options) {
    QuitInOrderOnSignals();
    if (!SetUpServices(options)) return ExitCode::ErrorsLogged;
    std::optional<InputScript> script = ReadScript(options.inputScript);
    const bool wasScreenshotSaved = RunGame(options, script);
    // Ended in order: what the process does as it exits, such as a leak checker's count, is no frame to cut short.
    alarm(0);
    if (!wasScreenshotSaved || (script && script->HasFailed())) return ExitCode::ErrorsLogged;
    // A harness that stops a scripted run must not see it pass. A script may lead the game to quit of itself, as its
    // Quit button does, and then what is left of it is never reached.
    const bool wasStopped = endingSignal != 0 || !Application::IsQuitting();
    if (script && script->LineReached() != 0 && wasStopped) {
        Log::Error("{}:{}: the run ended before the script did", options.inputScript.string(), script->LineReached());
        return ExitCode::ErrorsLogged;
    }
    return options.strict && Log::ErrorCount() > 0 ? ExitCode::ErrorsLogged : ExitCode::Success;
}

}  // namespace App
