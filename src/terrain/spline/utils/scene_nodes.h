#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d::Utils {

SceneObject& CreateOrFindChildNode(Transform& parent, const std::string& name);
/// Always a new child, even if the name is taken.
SceneObject& CreateChildNodeConsecutiveName(Transform& parent, const std::string& name);
/// Destroys every direct child of that name at once.
void DestroyChildNodes(Transform& parent, std::string_view name);

/// The box around the renderers of the object and its descendants, and their splines if it has no renderer itself.
/// An object without a renderer of its own is measured by all its parts; one with a renderer by those that `shown`
/// asks for: a decoration counts what shows, an end asset every part.
Bounds GetBounds(const SceneObject& object, Inactive shown = Inactive::Skip);

}  // namespace Zephrin2d::Utils
