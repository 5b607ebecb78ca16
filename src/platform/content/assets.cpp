/*
 * Finds, loads and remembers content by path: JSON from a folder or provided in memory, and
 * whatever the registered importers make. A load tries the importers of the wanted type, then the
 * JSON, and throws unless the result fits that type. Loads can nest, and they share one library
 * whose load order lets a failed load take back what was remembered since it began. Open sets the
 * folder that paths are joined to, so it comes before loading from files.
 */
#include "platform/content/assets.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/spelling.h"
#include "platform/content/content_loader.h"
#include "platform/content/settings.h"
#include "platform/reflect/codec.h"
#include "platform/scene/life_cycle.h"

namespace Platform {
namespace {

/// One path may give an asset of each imported type (a texture and a sprite), beside a JSON asset under "".
using Key = std::pair<std::string, std::string>;

struct Library {
    std::filesystem::path folder;
    // JSON texts by path, which win over files of the same path in the folder.
    std::map<std::string, std::string, std::less<>> provided;
    std::vector<std::pair<TypeGetter, AssetImporter::Import>> importers;
    std::map<Key, Ref<Object>> loaded;
    // Keys in the order they were remembered; a transaction notes the length at its start and cuts
    // back to it on failure.
    std::vector<Key> loadOrder;
    int openTransactions = 0;
};

/// A file far larger than any level is refused before it is read, whatever it holds.
void RefuseHugeFile(std::uintmax_t bytes) {
    if (bytes <= Assets::mostJsonBytes) return;
    throw ContentError(
        fmt::format("the file holds {} bytes, more than the {} that any level needs", bytes, Assets::mostJsonBytes));
}

/// Any text far longer than a level needs, whether a member's value or its name.
void RefuseHugeTexts(const Value& value) {
    const auto refuse = [](std::string_view text) {
        if (text.size() <= Assets::mostTextBytes) return;
        throw ContentError(fmt::format("the text \"{}\" holds {} bytes, more than the {} that any level needs",
                                       Shortened(text), text.size(), Assets::mostTextBytes));
    };
    if (value.IsText()) refuse(value.Text());
    if (value.IsList()) {
        for (const Value& item : value.Items()) RefuseHugeTexts(item);
    }
    if (!value.IsMap()) return;
    for (const auto& [key, member] : value.Members()) {
        refuse(key);
        RefuseHugeTexts(member);
    }
}

Value ParseContent(std::string_view text) {
    Value document = Value::Parse(text);
    RefuseHugeTexts(document);
    return document;
}

// Made on first use, so an AssetImporter that is a static in another file finds it ready whatever
// the order of construction.
Library& TheLibrary() {
    static Library library;
    return library;
}

// Null both for an unknown key and for a reference that holds nothing, so callers load again in
// either case.
Object* FindLoaded(const Key& key) {
    const auto found = TheLibrary().loaded.find(key);
    return found == TheLibrary().loaded.end() ? nullptr : found->second.Get();
}

void Remember(const Key& key, Object& object) {
    TheLibrary().loaded[key] = object;
    TheLibrary().loadOrder.push_back(key);
}

// Undoes loads from the newest back, leaving the first `first` of them: with 5 remembered and
// `first` at 3, the fifth goes, then the fourth.
void ForgetLoadsFrom(std::size_t first) {
    Library& library = TheLibrary();
    for (; library.loadOrder.size() > first; library.loadOrder.pop_back()) {
        // Fetched before the key is erased, since the object can no longer be found by it
        // afterwards.
        Object* object = FindLoaded(library.loadOrder.back());
        library.loaded.erase(library.loadOrder.back());
        if (auto* root = As<SceneObject>(object)) LifeCycle::Discard(*root);
        if (object) ObjectStore::Kill(*object);
    }
}

// The suggestions come from walking the folder, so a provided text is not among them unless a file
// shares its path.
[[noreturn]] void ThrowNoFile(std::string_view path) {
    throw ContentError(fmt::format("there is no file \"{}\"{}", path, DidYouMean(path, Assets::Paths())));
}

// The document must have a "type", because the result of Find is dereferenced untested; LoadFile
// checks for it first.
const TypeInfo& AssetTypeIn(const Value& document, const std::string& path) {
    try {
        return TypeInfo::Named(document.Find("type")->Text(), Asset::StaticType());
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
}

void FillAsset(Asset& asset, std::string_view path, Value document) {
    ContentLoader loader(std::string(path), std::move(document));
    loader.Adopt(asset);
    loader.Fill();
}

}  // namespace

AssetImporter::AssetImporter(TypeGetter type, Import import) { TheLibrary().importers.emplace_back(type, import); }

Assets::Transaction::Transaction() : firstLoad(TheLibrary().loadOrder.size()) {
    constexpr int longestChain = 100;
    // With 100 transactions open, the next one throws, which ends a runaway chain of nested loads.
    // The count rises only after this test, because a constructor that throws has no destructor
    // run to lower it.
    if (TheLibrary().openTransactions == longestChain) throw ContentError("too long a chain of files");
    ++TheLibrary().openTransactions;
}

Assets::Transaction::~Transaction() {
    --TheLibrary().openTransactions;
    // An outer transaction that is not kept also takes back what inner ones kept, as its own start
    // lies earlier in the load order.
    if (!kept) ForgetLoadsFrom(firstLoad);
}

void Assets::Open(const std::filesystem::path& folder) {
    // Keys hold paths without the folder, so assets of the previous folder would otherwise be
    // returned for the new one. Provided texts and importers stay.
    ForgetLoadsFrom(0);
    TheLibrary().folder = folder;
    if (!Exists("settings")) {
        throw ContentError(fmt::format("{} has no settings.json: if a bake failed, mend what it named and build again",
                                       folder.string()));
    }
    const Value document = ReadJson("settings");

    // Reset to defaults before reading, so that no value from an earlier folder lingers.
    Settings& settings = Settings::Get() = {};
    Reader reader;
    try {
        Codec<Settings>::Read(settings, document, reader);
        if (settings.layers.size() > Layers::count) throw ContentError("there are more than 32 layers");
    } catch (const ContentError& error) {
        const std::string place = reader.Place();
        throw ContentError(fmt::format("settings.json: {}{}{}", place, place.empty() ? "" : ": ", error.what()));
    }
}

const std::filesystem::path& Assets::Folder() { return TheLibrary().folder; }

std::filesystem::path Assets::File(std::string_view path, std::string_view extension) {
    if (!Files::StaysInside(path)) throw ContentError(fmt::format("the path \"{}\" leaves the content folder", path));
    // The extension is appended as text, not swapped in, so "boss.v2" with ".json" becomes
    // "boss.v2.json".
    return Folder() / fmt::format("{}{}", path, extension);
}

bool Assets::Exists(std::string_view path, std::string_view extension) {
    // Tested before File is called, so a provided path is not checked for leaving the folder; any
    // other path that leaves it throws here instead of giving false.
    if (extension == ".json" && TheLibrary().provided.contains(path)) return true;
    std::error_code ignored;
    return std::filesystem::is_regular_file(File(path, extension), ignored);
}

std::vector<std::string> Assets::Paths() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(Folder(), ignored)) {
        // Files of every kind are listed without their extension, so "hero.json" and "hero.png"
        // give "hero" twice.
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(Folder()).replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

// Replaces any earlier text for the path, but an asset already loaded from it stays as it is.
void Assets::Provide(const std::string& path, std::string json) { TheLibrary().provided[path] = std::move(json); }

Value Assets::ReadJson(std::string_view path) {
    if (!Exists(path)) ThrowNoFile(path);
    try {
        const auto& provided = TheLibrary().provided;
        const auto text = provided.find(path);
        if (text != provided.end()) {
            RefuseHugeFile(text->second.size());
            return ParseContent(text->second);
        }
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(File(path, ".json"), unknown);
        // If the size cannot be had, the read below goes ahead and reports its own error.
        if (!unknown) RefuseHugeFile(bytes);
        return ParseContent(Files::Read(File(path, ".json")));
    } catch (const std::runtime_error& error) {
        // The std::system_error that Files::Read throws is a std::runtime_error, so it too leaves
        // as a ContentError that names the file.
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
}

void Assets::ReadInto(Asset& asset, std::string_view path) { FillAsset(asset, path, ReadJson(path)); }

Object& Assets::Load(std::string_view path, const TypeInfo& wanted) {
    Transaction transaction;
    Object* object = Import(std::string(path), wanted);
    if (!object) object = &LoadFile(std::string(path));
    // A template loads as its root object; when another type is wanted, the root is searched for
    // it, and finding none leads to the throw below.
    if (auto* root = As<SceneObject>(object); root && !object->GetType().IsA(wanted)) object = root->Find(wanted);
    if (!object || !object->GetType().IsA(wanted)) {
        throw ContentError(fmt::format("\"{}\" is no {}", path, wanted.ShortName()));
    }
    // Reached only on success; after a throw above, what this call newly remembered is forgotten
    // again, while an object loaded earlier stays.
    transaction.Keep();
    return *object;
}

Object* Assets::Import(const std::string& path, const TypeInfo& wanted) {
    for (const auto& [type, import] : TheLibrary().importers) {
        // Types are compared by address, so an importer serves exactly its own type and not a base
        // or derived one.
        if (&type() != &wanted) continue;
        const Key key{path, wanted.name};
        if (Object* loaded = FindLoaded(key)) return loaded;
        Asset* asset = import(path);
        // Null is no failure: the next importer of the same type gets its turn, and after the last
        // the caller falls back to JSON.
        if (!asset) continue;
        if (asset->assetPath.empty()) asset->assetPath = path;
        Remember(key, *asset);
        return asset;
    }
    return nullptr;
}

/// What is loaded is remembered before it is filled, so that files may refer to each other.
Object& Assets::LoadFile(const std::string& path) {
    const Key key{path, ""};
    if (Object* loaded = FindLoaded(key)) return *loaded;

    Value document = ReadJson(path);
    // A document with a "type" is a single asset; one without is a template of scene objects.
    if (document.Find("type")) {
        const TypeInfo& type = AssetTypeIn(document, path);
        // An importer of the named type goes before the plain JSON route, and its asset is
        // remembered under that type's name rather than "".
        if (Object* imported = Import(path, type)) return *imported;
        auto& asset = static_cast<Asset&>(ObjectStore::Adopt(type.Create()));
        asset.assetPath = path;
        Remember(key, asset);
        FillAsset(asset, path, std::move(document));
        return asset;
    }

    ContentLoader loader(path, std::move(document));
    const std::span<Transform* const> roots = loader.CreateObjects();
    if (roots.size() != 1) throw ContentError(fmt::format("{}.json: a template holds one root object", path));
    Remember(key, roots.front()->Owner());
    loader.Fill();
    return *loader.Release().front();
}

Object* Assets::FindResource(std::string_view name, const TypeInfo& wanted) {
    constexpr std::string_view extensions[] = {".json", ".png", ".ogg", ".wav"};
    try {
        const std::string path = fmt::format("resources/{}", name);
        const auto exists = [&](std::string_view extension) { return Exists(path, extension); };
        // The extensions only settle whether there is anything to load; Load itself picks the
        // importer or the JSON. A missing resource gives null silently, whereas one that fails to
        // load is logged first.
        return std::ranges::any_of(extensions, exists) ? &Load(path, wanted) : nullptr;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::string Assets::TemplatePath(const Object& root) {
    // Searches by identity through everything loaded, so the cost grows with the library, and an
    // object that is not itself remembered gives "".
    for (const auto& [key, object] : TheLibrary().loaded) {
        if (object.Get() == &root) return key.first;
    }
    return "";
}

}  // namespace Platform
