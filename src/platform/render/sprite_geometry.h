#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/vertex.h"

namespace Platform {

/// How a sprite with a border covers an area of another size. The corners always keep their size.
enum class SpriteFill {
    Stretch,
    Tile,        ///< Repeats at its own size; the last tile is cut off.
    WholeTiles,  ///< Repeats, stretched so that no tile is cut.
};

/// How many tiles to stretch over the room for `tiles`: one more if over `threshold` of one is left, and at least one.
float WholeTiles(float tiles, float threshold);

/// Appends the quads that cover `area`, where one pixel of the sprite measures `unitsPerPixel`.
void AppendSlicedSprite(std::vector<Vertex>& corners, const Sprite& sprite, Rect area, float unitsPerPixel,
                        SpriteFill fill, Color32 color, float tileThreshold = 0.5f);

}  // namespace Platform
