#pragma once

#include "terrain/generation/material/corners.h"

namespace Zephrin2d {

/// A corner sprite bent along both legs of a joint: three rows of two vertices, from the top left.
struct MorphedCorner {
    CornerPoints points;  ///< The first leg is the level one.
    bool flipsNormals = false;
    Vector2 offset;  ///< Along the first leg, and away from it.
    Vector2 size;

    std::array<Vector3, 6> Vertices() const;
    void WriteTo(Mesh& mesh, const MaterialTextureInfo& texture, CornerType type) const;
};

}  // namespace Zephrin2d
