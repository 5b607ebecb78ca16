#include "platform/content/bake.h"

#include "platform/audio/sound_data.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/spelling.h"
#include "platform/content/content_loader.h"
#include "platform/content/scene_loader.h"
#include "platform/content/scene_writer.h"
#include "platform/content/settings.h"
#include "platform/render/bitmap.h"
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

std::vector<std::function<void(const CheckedFile&)>>& FileChecks() {
    static std::vector<std::function<void(const CheckedFile&)>> checks;
    return checks;
}

/// Members whose text becomes the name of a saved record.
constexpr std::string_view saveKeys[] = {"saveKey",    "discreteSaveKey", "checkPointName", "variableName",
                                         "mapSavekey", "blockSaveKey",    "sceneName",      "gameName"};

/// What loading takes as any text but the settings or the save store refuse later: sorting layers and save keys.
void CheckWords(const std::string& path, const Value& value, std::string_view holder) {
    if (value.IsList()) {
        for (const Value& item : value.Items()) CheckWords(path, item, holder);
    }
    if (!value.IsMap()) return;
    const Value* name = value.Find("name");
    if (name && name->IsText()) holder = name->Text();
    for (const auto& [key, member] : value.Members()) {
        CheckWords(path, member, holder);
        if (!member.IsText()) continue;
        const std::string_view text = member.Text();
        if (key == "sortingLayer" && !text.empty() &&
            std::ranges::count(Settings::Get().sortingLayers, Name(text)) == 0) {
            std::vector<std::string> names;
            for (const Name layer : Settings::Get().sortingLayers) names.emplace_back(layer.Text());
            Log::Error("{}.json: {}: there is no sorting layer \"{}\"{}", path, holder, text, DidYouMean(text, names));
        }
        if (std::ranges::count(saveKeys, key) > 0 && !Files::StaysInside(text)) {
            Log::Error("{}.json: {}: {} \"{}\" names a saved record, and must stay inside the save folder", path,
                       holder, key, text);
        }
    }
}

void Say(const CheckedFile& file, bool isError, std::string line) {
    const auto same = std::ranges::find_if(
        file.said, [&](const auto& each) { return std::get<0>(each) == isError && std::get<1>(each) == line; });
    if (same != file.said.end()) {
        ++std::get<2>(*same);
    } else {
        file.said.emplace_back(isError, std::move(line), 1);
    }
}

void RunFileChecks(const std::string& path, std::span<Transform* const> roots, const ContentLoader& loader) {
    const CheckedFile file{path, roots, IsScene(path)};
    for (const std::string& note : loader.Notes()) Say(file, false, note);
    for (const std::string& ambiguity : loader.Ambiguities()) Say(file, true, ambiguity);
    for (const auto& check : FileChecks()) check(file);
    file.Flush();
}

void CheckFile(const std::string& path) {
    if (!IsScene(path) && CanStandAlone(path)) {
        Assets::Load(path, Object::StaticType());
        return;
    }
    ContentLoader loader(path, Assets::ReadJson(path));
    const std::span<Transform* const> roots = loader.CreateObjects();
    if (IsScene(path)) {
        loader.Fill();
    } else {
        loader.FillAlone();
    }
    RunFileChecks(path, roots, loader);
}

/// An image or a sound that cannot be read would be drawn as a checked board or stay silent.
void CheckMedia(const fs::path& file) {
    try {
        const fs::path whole = Assets::Folder() / file;
        if (file.extension() == ".png") Bitmap::Load(whole);
        if (file.extension() != ".ogg" && file.extension() != ".wav") return;
        // A reader reads from its sound, which must outlive it.
        const std::shared_ptr<SoundData> sound = SoundData::FromFile(Files::Read(whole));
        const std::unique_ptr<SampleReader> reader = sound->OpenReader();
        std::vector<std::int16_t> samples(4096);
        while (reader->Read(samples) > 0) {
        }
    } catch (const std::runtime_error& failure) {
        Log::Error("{}: {}", file.string(), failure.what());
    }
}

/// Every listed scene exists, and every scene is listed.
void CheckSceneList(const std::vector<fs::path>& files) {
    std::vector<std::string> sceneFiles;
    for (const fs::path& file : files) {
        const std::string path = AssetPathOf(file);
        if (file.extension() == ".json" && path.starts_with("scenes/")) sceneFiles.push_back(path);
    }
    for (const std::string& listed : Settings::Get().scenes) {
        if (!Assets::Exists(listed)) {
            Log::Error("settings.json: scenes: there is no scene \"{}\"{}", listed, DidYouMean(listed, sceneFiles));
        }
    }
    for (const std::string& path : sceneFiles) {
        if (SceneLoader::IndexOf(path) < 0) {
            Log::Error("{}.json: settings.json lists no such scene: add \"{}\" to its \"scenes\"", path, path);
        }
    }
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

/// What a scene's templates multiply to, refused before it is built: the objects of one that bakes beyond the bound
/// would first take many times that in memory, and minutes.
void RefuseWhatWouldBakeTooLarge(const std::string& path, const Value& description) {
    const Expansion expansion = Expansion::Of(description);
    if (expansion.mostComponentsOnOneObject > mostComponentsOnOneObject) {
        throw ContentError(
            fmt::format("{}.json: with its templates, an object has {:.0f} components, more than the {} "
                        "that any level needs",
                        path, expansion.mostComponentsOnOneObject, mostComponentsOnOneObject));
    }
    // A scene in which nothing builds is kept as it is, and its templates are made as it loads.
    if (!IsScene(path) || !expansion.builds || expansion.leastBakedBytes <= double(Assets::mostJsonBytes)) return;
    const std::string largest = expansion.rootsOfThatName == 1
                                    ? fmt::format("the most is \"{}\"", Shortened(expansion.largestRoot))
                                    : fmt::format("the most are of the {:.0f} named \"{}\"", expansion.rootsOfThatName,
                                                  Shortened(expansion.largestRoot));
    throw ContentError(fmt::format(
        "{}.json: its {:.0f} objects, with their templates, come to {:.0f} bytes or more baked, more than the {} that "
        "the game loads; {}",
        path, expansion.objects, expansion.leastBakedBytes, Assets::mostJsonBytes, largest));
}

/// The loader's own bounds, which a bake must not break where its source kept them: what builds itself may add
/// objects, components and bytes.
void RefuseWhatTheGameWouldNotLoad(const Value& baked) {
    RefuseCrowdedObjects(baked, "the baked scene");
    const std::size_t bytes = baked.ToJson().size();
    if (bytes > Assets::mostJsonBytes) {
        throw ContentError(fmt::format("the baked scene comes to {} bytes, more than the {} that the game loads", bytes,
                                       Assets::mostJsonBytes));
    }
}

}  // namespace

void CheckedFile::Error(const SceneObject& object, std::string_view what) const {
    Say(*this, true, fmt::format("{}.json: {}: {}", path, Shortened(object.Path()), what));
}

void CheckedFile::Warning(const SceneObject& object, std::string_view what) const {
    Say(*this, false, fmt::format("{}.json: {}: {}", path, Shortened(object.Path()), what));
}

void CheckedFile::Flush() const {
    for (const auto& [isError, line, times] : std::exchange(said, {})) {
        const std::string count = times > 1 ? fmt::format(" ({} times)", times) : "";
        if (isError) {
            Log::Error("{}{}", line, count);
        } else {
            Log::Warning("{}{}", line, count);
        }
    }
}

void AddFileCheck(std::function<void(const CheckedFile&)> check) { FileChecks().push_back(std::move(check)); }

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
    try {
        Value baked = WriteScene(Assets::mostJsonBytes);
        RefuseWhatTheGameWouldNotLoad(baked);
        return baked;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
}

void BakeContent(const fs::path& out) {
    const fs::path inside = fs::weakly_canonical(out).lexically_relative(fs::canonical(Assets::Folder()));
    if (!inside.empty() && *inside.begin() != "..") throw ContentError("the output lies inside the content folder");
    // A folder without settings is no game, whatever an earlier bake left in it.
    fs::remove(out / "settings.json");
    if (!CheckContent()) throw ContentError("nothing was baked, since the content has the mistakes above");
    const int errorsBefore = Log::ErrorCount();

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
    if (Log::ErrorCount() != errorsBefore) throw ContentError("the bake failed on the mistakes above");
    Value settings = Assets::ReadJson("settings");
    settings.Members().emplace_back("baked", true);
    Files::Write(out / "settings.json", settings.ToJson());
}

bool CheckContent() {
    std::set<std::string> paths(Settings::Get().scenes.begin(), Settings::Get().scenes.end());
    paths.insert(Settings::Get().persistent.begin(), Settings::Get().persistent.end());
    for (const fs::path& file : ContentFiles()) {
        if (file.extension() == ".json" && file != "settings.json") paths.insert(AssetPathOf(file));
    }

    const int errorsBefore = Log::ErrorCount();
    const std::vector<fs::path> files = ContentFiles();
    CheckSceneList(files);
    // A template's mistake comes back from every object made from it, and is said once for each place.
    std::set<std::string, std::less<>> said;
    for (const std::string& path : paths) {
        if (!Assets::Exists(path)) continue;  // The scene list said so.
        try {
            const Value description = Assets::ReadJson(path);
            RefuseCrowdedObjects(description, path + ".json");
            RefuseWhatWouldBakeTooLarge(path, description);
            CheckWords(path, description, "");
            const int errorsOfOthers = Log::ErrorCount();
            CheckFile(path);
            // What passes must bake to a scene that the game loads.
            if (IsScene(path) && Log::ErrorCount() == errorsOfOthers) BakeScene(path);
        } catch (const ContentError& error) {
            // One line for each mistake of the file.
            std::string_view mistakes = error.what();
            for (std::size_t end = 0; !mistakes.empty(); mistakes.remove_prefix(std::min(end + 1, mistakes.size()))) {
                end = std::min(mistakes.find('\n'), mistakes.size());
                if (said.emplace(mistakes.substr(0, end)).second) Log::Error("{}", mistakes.substr(0, end));
            }
        } catch (const std::bad_alloc&) {
            // What is held is let go on the way out, and the other files are checked as usual.
            Log::Error("{}.json: there is not memory enough to check it, and the game would not have enough to load it",
                       path);
        }
        // What a file made is let go before the next is read, so that the memory taken is that of the largest file
        // rather than of all of them.
        LifeCycle::FreeDestroyed();
    }
    for (const fs::path& file : files) CheckMedia(file);
    return Log::ErrorCount() == errorsBefore;
}

}  // namespace Platform
