#include "platform/content/bake.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/content_loader.h"
#include "platform/content/scene_loader.h"
#include "platform/content/scene_writer.h"
#include "platform/content/settings.h"
#include "platform/scene/hook_schedule.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// One rebuild may ask for another, and what is built from colliders needs those built first.
constexpr int editorUpdates = 4;

class EditMode {
public:
    EditMode() {
        LifeCycle::Unload(LifeCycle::Unloading::SceneOnly);
        LifeCycle::editMode = true;
    }
    EditMode(const EditMode&) = delete;
    ~EditMode() {
        LifeCycle::Unload(LifeCycle::Unloading::SceneOnly);
        LifeCycle::editMode = false;
        LifeCycle::FreeDestroyed();
    }
};

/// The files of the content folder, relative to it and sorted.
std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::Folder())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Assets::Folder()));
    }
    std::ranges::sort(files);
    return files;
}

std::string AssetPathOf(fs::path file) { return file.replace_extension(); }

bool IsScene(const std::string& path) { return path.starts_with("scenes/") || SceneLoader::IndexOf(path) >= 0; }

/// A template that names objects of the scenes that use it can only be checked as part of those.
bool CanStandAlone(const std::string& path) {
    return !path.starts_with("templates/") || std::ranges::count(Settings::Get().persistent, path) > 0;
}

void CheckFile(const std::string& path) {
    if (!IsScene(path) && CanStandAlone(path)) {
        Assets::Load(path, Object::StaticType());
        return;
    }
    ContentLoader loader(path, Assets::ReadJson(path));
    loader.CreateObjects();
    if (IsScene(path)) loader.Fill();
}

/// An object with more components than this is a mistake, such as a generated list pasted twice over.
constexpr std::size_t mostComponentsOnOneObject = 2000;

void RefuseCrowdedObjects(const Value& description, const std::string& file) {
    if (description.IsList()) {
        for (const Value& item : description.Items()) RefuseCrowdedObjects(item, file);
        return;
    }
    if (!description.IsMap()) return;
    if (const Value* components = description.Find("components"); components && components->IsList()) {
        if (components->Items().size() > mostComponentsOnOneObject) {
            const Value* name = description.Find("name");
            throw ContentError(fmt::format(
                "{}: the object \"{}\" has {} components, more than the {} that any level needs", file,
                name && name->IsText() ? name->Text() : "", components->Items().size(), mostComponentsOnOneObject));
        }
    }
    for (const char* key : {"objects", "children"}) {
        if (const Value* list = description.Find(key)) RefuseCrowdedObjects(*list, file);
    }
}

}  // namespace

std::optional<Value> BakeScene(const std::string& path) {
    const EditMode editMode;
    SceneLoader::LoadNow(path);

    const std::vector<Component*> all = Scene::FindAll<Component>(Inactive::Include);
    const auto builds = [](Component* each) {
        return each->Overrides(Hook::Validated) || each->Overrides(Hook::EditorUpdate);
    };
    if (std::ranges::none_of(all, builds)) return {};

    for (Component* component : all) {
        if (component->IsAlive()) Guarded(*component, [&] { component->WhenValidated(); });
    }
    for (int update = 0; update < editorUpdates; ++update) {
        HookSchedule::Run(Hook::EditorUpdate);
        LifeCycle::DestroyDue();
    }
    return WriteScene();
}

void BakeContent(const fs::path& out) {
    const fs::path inside = fs::weakly_canonical(out).lexically_relative(fs::canonical(Assets::Folder()));
    if (!inside.empty() && *inside.begin() != "..") throw ContentError("the output lies inside the content folder");

    for (const fs::path& file : ContentFiles()) {
        const std::string path = AssetPathOf(file);
        if (path == "settings") continue;
        const std::optional<Value> baked =
            file.extension() == ".json" && IsScene(path) ? BakeScene(path) : std::nullopt;
        fs::create_directories((out / file).parent_path());
        if (baked) {
            Files::Write(out / file, baked->ToJson());
        } else {
            fs::copy_file(Assets::Folder() / file, out / file, fs::copy_options::overwrite_existing);
        }
    }
    // Last, so that a bake that failed leaves nothing that looks like a content folder.
    Files::Write(out / "settings.json", Files::Read(Assets::File("settings", ".json")));
}

bool CheckContent() {
    std::set<std::string> paths(Settings::Get().scenes.begin(), Settings::Get().scenes.end());
    paths.insert(Settings::Get().persistent.begin(), Settings::Get().persistent.end());
    for (const fs::path& file : ContentFiles()) {
        if (file.extension() == ".json" && file != "settings.json") paths.insert(AssetPathOf(file));
    }

    const int errorsBefore = Log::ErrorCount();
    for (const std::string& path : paths) {
        try {
            if (Assets::Exists(path)) RefuseCrowdedObjects(Assets::ReadJson(path), path + ".json");
            CheckFile(path);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
    return Log::ErrorCount() == errorsBefore;
}

}  // namespace Platform
