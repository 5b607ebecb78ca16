/*
 * Covers an area with a bordered sprite by treating each axis alone and then combining the two.
 * Slice splits an axis into a low border, a middle and a high border, and AppendMiddle splits the
 * middle further into tiles. AppendSlicedSprite makes one quad for each pairing of a row with a
 * column, so a stretched sprite with all four borders gives up to nine.
 */
#include "platform/render/sprite_geometry.h"

namespace Platform {
namespace {

/// Beyond this the tiles grow instead, so that no size can exhaust memory.
constexpr float mostTilesAcross = 1024;

/// A stretch of one axis, and the texture coordinates shown on it.
struct Strip {
    float from, to;
    float uvFrom, uvTo;
};

/// One axis of a sprite, in pixels.
struct Slicing {
    float size;
    float lowBorder, highBorder;
};

struct Tiling {
    SpriteFill fill;
    float threshold;
};

// Appends one strip per tile. With Tile, a room of 2.6 tiles gives two full strips and one that
// shows the first 0.6 of the texture's middle. With WholeTiles and a threshold of 0.5 it gives
// three full ones, each squeezed to 2.6 / 3 of its length.
void AppendMiddle(std::vector<Strip>& strips, Strip middle, float tileLength, Tiling tiling) {
    const auto [fill, threshold] = tiling;
    const float length = middle.to - middle.from;
    // Written as a negation so that NaN is turned away as well.
    if (!(length > 0)) return;
    float tiles = fill == SpriteFill::Stretch || !(tileLength > 0) ? 1 : std::min(length / tileLength, mostTilesAcross);
    if (fill == SpriteFill::WholeTiles) tiles = WholeTiles(tiles, threshold);
    for (float tile = 0; tile < tiles; ++tile) {
        // Neighbouring tiles compute their shared edge from the same fraction, so no gap opens
        // between them.
        const float end = std::min(tile + 1, tiles);
        strips.push_back({Maths::Lerp(middle.from, middle.to, tile / tiles),
                          Maths::Lerp(middle.from, middle.to, end / tiles), middle.uvFrom,
                          Maths::Lerp(middle.uvFrom, middle.uvTo, end - tile)});
    }
}

void Slice(std::vector<Strip>& strips, Strip whole, Slicing slicing, float unitsPerPixel, Tiling tiling) {
    const float borders = slicing.lowBorder + slicing.highBorder;
    // Borders that do not fit shrink alike.
    const float borderScale = borders > 0 ? std::min(unitsPerPixel, (whole.to - whole.from) / borders) : 0;
    // Texture coordinates use the unshrunk borders: a border that is squeezed still shows all its
    // pixels.
    const float uvPerPixel = (whole.uvTo - whole.uvFrom) / slicing.size;
    // Borders of 10 and 30 pixels at 0.01 units need 0.4. In a room of 0.2 the scale drops to
    // 0.005, they take 0.05 and 0.15, and the middle vanishes.
    const Strip middle{whole.from + slicing.lowBorder * borderScale, whole.to - slicing.highBorder * borderScale,
                       whole.uvFrom + slicing.lowBorder * uvPerPixel, whole.uvTo - slicing.highBorder * uvPerPixel};
    strips.clear();
    if (slicing.lowBorder > 0) strips.push_back({whole.from, middle.from, whole.uvFrom, middle.uvFrom});
    AppendMiddle(strips, middle, (slicing.size - borders) * unitsPerPixel, tiling);
    if (slicing.highBorder > 0) strips.push_back({middle.to, whole.to, middle.uvTo, whole.uvTo});
}

}  // namespace

float WholeTiles(float tiles, float threshold) {
    float whole = 0;
    // At a threshold of 0.5, 3.2 tiles become 3, 3.6 become 4, and 0.3 still becomes 1.
    if (std::modf(tiles, &whole) > threshold) ++whole;
    return std::max(whole, 1.f);
}

void AppendSlicedSprite(std::vector<Vertex>& corners, const Sprite& sprite, Rect area, float unitsPerPixel,
                        SpriteFill fill, Color32 color, float tileThreshold) {
    const Tiling tiling{fill, tileThreshold};
    // Kept between calls to reuse their memory. Slice clears them first, and two threads must not
    // be in here at once.
    static std::vector<Strip> columns, rows;
    const Rect uv = sprite.UvRect();
    const Vector4 border = sprite.border;
    // An area of negative size is turned upright, because AppendMiddle drops a middle whose length
    // is not positive.
    const Vector2 low = Min(area.Min(), area.Max());
    const Vector2 high = Max(area.Min(), area.Max());
    Slice(columns, {low.x, high.x, uv.x, uv.Max().x}, {sprite.rect.width, border.x, border.z}, unitsPerPixel, tiling);
    Slice(rows, {low.y, high.y, uv.y, uv.Max().y}, {sprite.rect.height, border.y, border.w}, unitsPerPixel, tiling);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            const auto quad =
                QuadCorners(Rect::FromCorners({column.from, row.from}, {column.to, row.to}),
                            Rect::FromCorners({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}), color);
            corners.insert(corners.end(), quad.begin(), quad.end());
        }
    }
}

}  // namespace Platform
