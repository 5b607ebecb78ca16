/*
 * Changes scenes in two stages, so that a file that fails to load leaves the current scene
 * running. A request cancels the one before it and leaves a single pending change;
 * ApplyPendingChange later builds its objects outside the scene, then swaps them in once
 * activation is allowed. Only the reading of a background load may run on another thread. LoadNow
 * does both stages at once and lets failures reach its caller.
 */
#include "platform/content/scene_loader.h"

#include <future>

#include "platform/base/log.h"
#include "platform/base/spelling.h"
#include "platform/content/content_loader.h"
#include "platform/content/settings.h"
#include "platform/frame/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

// `staged` stays null until the document has been read and built; from then on `document` is
// spent, since a future gives its value once.
struct PendingChange {
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    std::string path;
    int dueFrame = 0;
    std::future<Value> document;
    std::unique_ptr<ContentLoader> staged;
};

std::optional<PendingChange> pending;
std::string currentName;
int currentIndex = -1;
Ref<Object> ownerOfSharedAssets;

// Keeps the extension: "a/b.json" gives "b.json". Without a slash, rfind gives npos, which plus
// one wraps to 0, so the whole path is the name.
std::string NameOfPath(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string UnknownScene(std::string_view name) {
    std::vector<std::string> names;
    for (const std::string& path : Settings::Get().scenes) names.push_back(NameOfPath(path));
    return fmt::format("settings.json lists no scene \"{}\"{}", name, DidYouMean(name, names));
}

// If creating or filling throws, Keep is not reached and the loader destroys the objects it made.
std::unique_ptr<ContentLoader> Stage(const std::string& path, Value document) {
    Assets::Transaction transaction;
    auto loader = std::make_unique<ContentLoader>(path, std::move(document));
    loader->CreateObjects();
    loader->Fill();
    transaction.Keep();
    return loader;
}

void Activate(const std::string& path, std::unique_ptr<ContentLoader> staged) {
    // Roots and shared owner must be taken before the reset, as the loader destroys what was not
    // released.
    const std::vector<SceneObject*> roots = staged->Release();
    const Ref<Object> nextOwner = staged->OwnerOfShared();
    staged.reset();

    LifeCycle::Unload(LifeCycle::Unloading::SceneOnly);
    // The old shared assets go only after the objects that used them are unloaded.
    Scene::DestroyNow(std::exchange(ownerOfSharedAssets, nextOwner));
    // Set before Enter, so that hooks run there already see the new scene. The index is -1 for a
    // file that the settings don't list.
    currentName = NameOfPath(path);
    currentIndex = SceneLoader::IndexOf(path);
    LifeCycle::Enter(roots);
    SceneLoader::onLoaded.Raise();
}

// `buildIndex` must be in range. Asked in frame 40, a background load is due in frame 41; any
// other has due frame 0, so the next ApplyPendingChange takes it.
std::shared_ptr<SceneLoad> Request(int buildIndex, std::launch reading) {
    SceneLoader::CancelPendingChange();
    PendingChange& change = pending.emplace();
    change.path = Settings::Get().scenes[buildIndex];
    change.dueFrame = Time::Frame() + (reading == std::launch::async ? 1 : 0);
    change.document = std::async(reading, [path = change.path] { return Assets::ReadJson(path); });
    return change.load;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoader::Refuse(std::string_view scene) {
    Log::Error("{}", UnknownScene(scene));
    const auto load = std::make_shared<SceneLoad>();
    load->Fail();
    return load;
}

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string_view name) {
    return IndexOf(name) < 0 ? Refuse(name) : Load(IndexOf(name));
}

std::shared_ptr<SceneLoad> SceneLoader::Load(int buildIndex) {
    return NameAt(buildIndex).empty() ? Refuse(std::to_string(buildIndex)) : Request(buildIndex, std::launch::deferred);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(std::string_view name) {
    return IndexOf(name) < 0 ? Refuse(name) : LoadInBackground(IndexOf(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int buildIndex) {
    return NameAt(buildIndex).empty() ? Refuse(std::to_string(buildIndex)) : Request(buildIndex, std::launch::async);
}

const std::string& SceneLoader::CurrentName() { return currentName; }

int SceneLoader::CurrentIndex() { return currentIndex; }

int SceneLoader::Count() { return static_cast<int>(Settings::Get().scenes.size()); }

std::string SceneLoader::NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < Count() ? NameOfPath(Settings::Get().scenes[buildIndex]) : "";
}

int SceneLoader::IndexOf(std::string_view name) {
    for (int index = 0; index < Count(); ++index) {
        // Takes a full path or a bare file name; if two scenes share a file name, the first listed
        // wins.
        if (Settings::Get().scenes[index] == name || NameAt(index) == name) return index;
    }
    return -1;
}

void SceneLoader::CreatePersistentObjects() {
    for (const std::string& path : Settings::Get().persistent) {
        Scene::KeepAcrossScenes(Scene::Instantiate(Assets::Load<SceneObject>(path)));
    }
}

void SceneLoader::LoadNow(std::string_view scene) {
    const int index = IndexOf(scene);
    const std::string path = index < 0 ? std::string(scene) : Settings::Get().scenes[index];
    if (index < 0 && !Assets::Exists(path)) throw ContentError(UnknownScene(scene));
    CancelPendingChange();
    Activate(path, Stage(path, Assets::ReadJson(path)));
}

void SceneLoader::ApplyPendingChange() {
    if (!pending || Time::Frame() < pending->dueFrame) return;
    if (!pending->staged) {
        try {
            // A deferred read runs inside get(), a background one is waited for, and either
            // rethrows its failure here.
            pending->staged = Stage(pending->path, pending->document.get());
            pending->load->progress = SceneLoad::readyProgress;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            return CancelPendingChange();
        }
    }
    // The built objects wait in `pending`, so later calls skip the staging and only ask this
    // again.
    if (!pending->load->allowActivation) return;

    // The hooks that follow may ask for the next change.
    PendingChange change = *std::exchange(pending, std::nullopt);
    change.load->progress = 1;
    Activate(change.path, std::move(change.staged));
}

void SceneLoader::CancelPendingChange() {
    // Callers share the load, so they can still see the failure after the change is gone.
    if (pending) pending->load->Fail();
    pending.reset();
}

}  // namespace Platform
