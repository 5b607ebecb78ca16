#pragma once

#include <filesystem>

#include "platform/reflect/value.h"
#include "platform/scene/asset.h"

namespace Platform {

/// The content folder, and the assets and templates loaded from it. Paths are relative to it and have no extension.
class Assets {
public:
    /// The most that one content file may hold. Parsing takes some forty times a file's size in memory, and the largest
    /// scene, baked, holds under a megabyte.
    static constexpr std::uintmax_t mostJsonBytes = 16 << 20;
    /// The most that one text of a content file may hold, a name or a sign's words: the longest shipped is some 130
    /// letters, and a text is laid out again each frame it is shown, in some 300 bytes a letter.
    static constexpr std::size_t mostTextBytes = 16 << 10;

    /// Makes `folder` the content folder and reads its settings. Throws ContentError.
    static void Open(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    /// The asset at `path`, loaded on first use. For a SceneObject or a component type it is the root of a template,
    /// which stays outside the scene and is there to be instantiated. Throws ContentError.
    template <class T>
    static T& Load(std::string_view path) {
        return static_cast<T&>(Load(path, T::StaticType()));
    }
    static Object& Load(std::string_view path, const TypeInfo& wanted);

    /// What the content holds as "resources/NAME"; null if there is no such file, or (with an error logged) a bad one.
    template <class T>
    static T* FindResource(std::string_view name) {
        return static_cast<T*>(FindResource(name, T::StaticType()));
    }
    static Object* FindResource(std::string_view name, const TypeInfo& wanted);

    /// The path of the template that `root` is the root of; empty for any other object.
    static std::string TemplatePath(const Object& root);

    /// Where `path` with that extension lies. Throws ContentError for a path that leaves the content folder.
    static std::filesystem::path File(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension = ".json");
    /// The paths of every file in the content folder, sorted, to find the nearest to a wrong one.
    static std::vector<std::string> Paths();

    /// Fills an asset from the JSON file at `path` and runs its WhenLoaded; for importers. Throws ContentError.
    static void ReadInto(Asset& asset, std::string_view path);

    /// Lets `path` stand for this JSON text in place of a file; for tests.
    static void Provide(const std::string& path, std::string json);
    /// The parsed JSON file at `path`. Throws ContentError.
    static Value ReadJson(std::string_view path);

    /// Unless it is kept, forgets whatever was loaded in its lifetime, since that may refer to what failed.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Keep() { kept = true; }

    private:
        std::size_t firstLoad;
        bool kept = false;
    };

private:
    static Object& LoadFile(const std::string& path);
    static Object* Import(const std::string& path, const TypeInfo& wanted);
};

/// Loads one asset type from files that are not JSON. Define one as a static in the type's `.cpp`.
struct AssetImporter {
    /// Makes the asset with NewAsset, or returns null to leave the path to a JSON asset. May throw ContentError.
    using Import = Asset* (*)(const std::string& path);

    AssetImporter(TypeGetter type, Import import);
};

}  // namespace Platform
