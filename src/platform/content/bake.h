#pragma once

#include <filesystem>
#include <optional>

#include "platform/reflect/value.h"
#include "platform/scene/transform.h"

namespace Platform {

/// A scene or a template that has loaded, for the checks that loading alone leaves out.
struct CheckedFile {
    std::string path;  ///< Without the extension.
    std::span<Transform* const> roots;
    bool isScene = false;

    /// Logs "path.json: Object/Path: what".
    void Error(const SceneObject& object, std::string_view what) const;
    /// The same, for what may be meant.
    void Warning(const SceneObject& object, std::string_view what) const;
    /// Logs what was said, each line once and with how often it was said, since many objects made alike are most
    /// often wrong alike.
    void Flush() const;

    /// What was said, in the order first said, and how often.
    mutable std::vector<std::tuple<bool, std::string, int>> said;
};

/// Checks of the game's own. `check` runs them on every scene and template, and the bake checks first.
void AddFileCheck(std::function<void(const CheckedFile&)> check);

/// Opens a scene in edit mode, lets its components build themselves and returns the result; or nothing if none of
/// them builds anything. It unloads the running scene. Throws ContentError.
std::optional<Value> BakeScene(const std::string& path);

/// Checks the open content folder, and if it passes copies it to `out` with every scene under `scenes/` or in the
/// settings baked. What fails leaves no settings.json in `out`, and so no game to start.
void BakeContent(const std::filesystem::path& out);

/// Loads every scene, template and asset of the open content folder without running any, and logs each one's error.
/// True if there was none.
bool CheckContent();

}  // namespace Platform
