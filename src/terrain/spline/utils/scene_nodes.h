#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d::Utils {

SceneObject& CreateOrFindChildNode(Transform& parent, const std::string& name);
/// Always a new child, even if the name is taken.
SceneObject& CreateChildNodeConsecutiveName(Transform& parent, const std::string& name);
/// Destroys every direct child of that name at once.
void DestroyChildNodes(Transform& parent, std::string_view name);

/// The box around the renderers of the object and its descendants, and their splines if it has no renderer itself.
Bounds GetBounds(const SceneObject& object);

}  // namespace Zephrin2d::Utils
