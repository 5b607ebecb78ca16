/*
 * Fills the atlas from left to right in rows, each as high as its tallest image, and starts a new
 * row when the width runs out.
 */
#include "platform/text/glyph_atlas.h"

namespace Platform {

std::optional<Rect> GlyphAtlas::Add(const GreyImage& image) {
    const Vector2Int size = image.size;
    // Keeps filtering from reading a neighbour.
    constexpr int gap = 1;
    // After a row 40 high at y 0, the next starts at 41 with its height back at 0.
    if (cursor.x + size.x > width) cursor = {0, cursor.y + std::exchange(rowHeight, 0) + gap};
    if (size.x > width || cursor.y + size.y > maxHeight) return std::nullopt;

    rowHeight = std::max(rowHeight, size.y);
    pixels.resize(std::max(Height(), cursor.y + rowHeight) * width);
    for (int row = 0; row < size.y; ++row) {
        // Turns the image over, since its rows run from the top and the atlas's from the bottom.
        std::copy_n(&image.pixels[(size.y - 1 - row) * size.x], size.x, &pixels[(cursor.y + row) * width + cursor.x]);
    }
    ++version;

    const Rect place{float(cursor.x), float(cursor.y), float(size.x), float(size.y)};
    cursor.x += size.x + gap;
    return place;
}

}  // namespace Platform
