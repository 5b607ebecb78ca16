#pragma once

#include <cstdint>
#include <vector>

#include "platform/maths/vector.h"

namespace Platform {

/// An image of a byte a pixel, top row first.
struct GreyImage {
    Vector2Int size;
    std::vector<std::uint8_t> pixels;
};

/// Turns an anti-aliased shape into its signed distance field, `reach` pixels larger on every side: half way up the
/// range on the shape's edge, falling to 0 at `reach` pixels outside it.
GreyImage DistanceField(const GreyImage& coverage, int reach);

}  // namespace Platform
