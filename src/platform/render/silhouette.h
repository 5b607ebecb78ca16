#pragma once

#include <span>

#include "platform/render/bitmap.h"
#include "platform/render/vertex.h"

namespace Platform {

/// A rough outline of an image's visible pixels. Backdrops are large and half empty, and without a graphics card an
/// empty pixel costs as much to draw as any other.
class Silhouette {
public:
    Silhouette() = default;
    explicit Silhouette(const Bitmap& bitmap);

    /// Appends quads that show all there is to see of an upright one, as QuadCorners makes them.
    void AppendTrimmed(std::vector<Vertex>& corners, std::span<const Vertex, 4> quad) const;

private:
    /// Side by side from left to right, in texture coordinates. An empty one has a negative height.
    std::vector<Rect> columns;
};

}  // namespace Platform
