/*
 * Runs the game inside a test, one frame at a time. The constructor resets the services and opens
 * the content, the loading methods provide a scene as JSON under a path and load it from there,
 * and time passes only when a stepping method runs frames of frameTime. Input helpers feed an
 * event and then step, so that the game gets to see it.
 */
#include "support/sandbox.h"

#include <unistd.h>

#include "app/persistent_objects.h"
#include "app/script/input_script.h"
#include "platform/audio/audio_output.h"
#include "platform/content/assets.h"
#include "platform/content/bake.h"
#include "platform/content/scene_loader.h"
#include "platform/frame/frame.h"
#include "platform/services/application.h"
#include "platform/services/data_folder.h"
#include "platform/services/preferences.h"
#include "platform/services/wall_clock.h"

using namespace Platform;

namespace {

const std::string testScene = "scenes/Test";

std::string SceneOf(std::string_view objects) { return fmt::format(R"({{"objects": [{}]}})", objects); }

void ResetServices(const std::filesystem::path& dataFolder) {
    DataFolder::Use(dataFolder);
    Preferences::Unload();
    Host::Current() = {};
    Application::CancelQuit();
    // A simulated clock and a fixed seed make runs repeatable.
    WallClock::Simulate();
    Random::InitState(0);
    InputFeed::Reset();
}

}  // namespace

// The process ID keeps test processes that run side by side out of each other's folders.
Sandbox::Sandbox() : scratchFolder(std::filesystem::temp_directory_path() / fmt::format("tovalee-test-{}", getpid())) {
    std::filesystem::remove_all(scratchFolder);
    std::filesystem::create_directories(scratchFolder);
    Log::Redirect([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Error) untakenErrors.emplace_back(line);
    });
    Time::SetScale(1);
    ResetServices(scratchFolder / "data");
    Assets::Open("content");
}

Sandbox::~Sandbox() {
    ShutDown();
    AudioOutput::Close();
    // Comes after ShutDown, whose messages still reach the list. The handler holds this object and
    // must not outlive it.
    Log::Redirect({});
    std::filesystem::remove_all(scratchFolder);
}

void Sandbox::StartUp() { App::CreatePersistentObjects(); }

void Sandbox::Load(std::string_view objects) {
    Provide(testScene, SceneOf(objects));
    SceneLoader::LoadNow(testScene);
}

void Sandbox::LoadBaked(std::string_view objects) {
    Provide(testScene, SceneOf(objects));
    LoadScene(testScene);
}

void Sandbox::LoadScene(const std::string& path) {
    const std::string source = Assets::ReadJson(path).ToJson();
    // The baked scene takes the source's place for this one load. The source is put back
    // afterwards, so that loading the path again bakes from it and not from a baked result.
    if (const std::optional<Value> baked = BakeScene(path)) Provide(path, baked->ToJson());
    SceneLoader::LoadNow(path);
    Provide(path, source);
}

void Sandbox::Provide(const std::string& path, std::string json) { Assets::Provide(path, std::move(json)); }

void Sandbox::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame(frameTime);
}

// Rounds to whole frames: at a frameTime of 0.05, 0.18 s is 4 frames, and less than half a frame
// runs none.
void Sandbox::StepSeconds(float seconds) { Step(Maths::RoundToInt(seconds / frameTime)); }

bool Sandbox::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int left = Maths::RoundToInt(maxSeconds / frameTime); left > 0 && !condition(); --left) Step();
    return condition();
}

void Sandbox::Tap(KeyCode key, int frames) {
    Press(key);
    Step(frames);
    Release(key);
    // One more frame, in which the release takes effect.
    Step();
}

void Sandbox::ClickAt(Vector2 position) {
    InputFeed::MouseMove(position);
    Tap(KeyCode::MouseLeft);
}

void Sandbox::TouchAt(Vector2 position) {
    InputFeed::TouchDown(0, position);
    InputFeed::TouchUp(0);
    Step(2);
}

bool Sandbox::PlayScript(std::string_view text) {
    App::InputScript script(text, "script");
    while (script.Advance()) Step();
    return !script.HasFailed();
}

SceneObject& Sandbox::At(std::string_view path) const {
    SceneObject* object = Scene::FindByPath(path);
    if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return *object;
}

std::vector<std::string> Sandbox::TakeLog() {
    // Taking the log also takes its errors.
    untakenErrors.clear();
    return std::exchange(log, {});
}

std::filesystem::path Sandbox::BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
