#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/maths/rect.h"
#include "platform/text/distance_field.h"

namespace Platform {

/// The glyphs' distance fields, packed in rows into one image of a byte a pixel, bottom row first.
///
/// The image grows upwards and nothing in it ever moves, so places are given in pixels and stay valid for good.
class GlyphAtlas {
public:
    static constexpr int width = 2048;
    static constexpr int maxHeight = 2048;

    /// Copies the image in and gives its place, or nothing when the atlas is full.
    std::optional<Rect> Add(const GreyImage& image);

    int Height() const { return static_cast<int>(pixels.size()) / width; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// Changes whenever the pixels do.
    int Version() const { return version; }

private:
    std::vector<std::uint8_t> pixels;
    Vector2Int cursor;
    int rowHeight = 0;
    int version = 0;
};

}  // namespace Platform
