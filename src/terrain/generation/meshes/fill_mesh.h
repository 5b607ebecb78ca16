#pragma once

#include "terrain/generation/material/material_texture_info.h"

namespace Zephrin2d {

struct FillShape {
    std::vector<Vector3> outline;  ///< Of either winding. It may repeat points.
    /// When set, the outline is a hole in a frame that reaches this far around it.
    std::optional<float> exteriorMargin;
    float gridSize = 0;  ///< The spacing of extra vertices inside; 0 for none.
    int meshSubdivision = 1;
};

/// The sprite repeats from the origin; without one the bounds span 0..1.
std::vector<Vector2> CalculateUVS(const MaterialTextureInfo& texture, std::span<const Vector3> points,
                                  const Bounds& bounds);

/// A new child that shows the shape. Null if the outline has no area, and with a warning if it crosses itself.
MeshRenderer* CreatePolygonObject(const std::string& name, SceneObject& parent, const FillShape& shape,
                                  const MaterialTextureInfo& texture);

/// A new child on its parent's layer, with an empty mesh of its own.
MeshRenderer& CreateMeshObject(const std::string& name, SceneObject& parent);

}  // namespace Zephrin2d
