#pragma once

#include <filesystem>
#include <optional>

#include "platform/reflect/value.h"

namespace Platform {

/// Opens a scene in edit mode, lets its components build themselves and returns the result; or nothing if none of
/// them builds anything. It unloads the running scene. Throws ContentError.
std::optional<Value> BakeScene(const std::string& path);

/// Copies the open content folder to `out` with every scene under `scenes/` or in the settings baked.
void BakeContent(const std::filesystem::path& out);

/// Loads every scene, template and asset of the open content folder without running any, and logs each one's error.
/// True if there was none.
bool CheckContent();

}  // namespace Platform
