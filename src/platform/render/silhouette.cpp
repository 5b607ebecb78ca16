/*
 * Cuts an image into columns 64 pixels wide, notes how far up and down each has visible pixels,
 * and later uses that to replace a large quad by smaller ones. The constructor stores the columns
 * in texture coordinates, and AppendTrimmed intersects them with the part of the texture that a
 * quad shows.
 */
#include "platform/render/silhouette.h"

namespace Platform {
namespace {

constexpr int columnWidth = 64;
/// Pixels that filtering spreads an image by, at a quarter of its size.
constexpr int margin = 8;
/// Narrower quads are not worth the extra triangles.
constexpr float fewestColumns = 8;

bool IsRowEmpty(const Bitmap& bitmap, int y, int left, int right) {
    for (int x = std::max(left, 0); x < std::min(right, bitmap.width); ++x) {
        if (bitmap.At(x, y).a != 0) return false;
    }
    return true;
}

}  // namespace

Silhouette::Silhouette(const Bitmap& bitmap) {
    const Vector2 size(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
    for (int left = 0; left < bitmap.width; left += columnWidth) {
        // Looks beyond both sides of the column too, since filtering can spread a neighbour's
        // pixels into it.
        const auto isEmpty = [&](int y) { return IsRowEmpty(bitmap, y, left - margin, left + columnWidth + margin); };
        int bottom = 0, top = bitmap.height;
        while (bottom < top && isEmpty(bottom)) ++bottom;
        while (bottom < top && isEmpty(top - 1)) --top;
        // In an empty column, bottom has climbed to top. At a height of 100 the negative reach
        // gives 108 to 92, a negative height that AppendTrimmed skips.
        const int reach = bottom < top ? margin : -margin;
        columns.push_back(
            Rect::FromCorners(Vector2(left, bottom - reach) / size, Vector2(left + columnWidth, top + reach) / size));
    }
}

void Silhouette::AppendTrimmed(std::vector<Vertex>& corners, std::span<const Vertex, 4> quad) const {
    const Rect area = Rect::FromCorners(quad[0].position.XY(), quad[2].position.XY());
    const Rect uv = Rect::FromCorners(quad[0].uv, quad[2].uv);
    // In an image 1024 pixels wide a column is 0.0625 of the width, so a quad that shows less than
    // 0.5 of it stays whole.
    if (columns.empty() || uv.width < columns.front().width * fewestColumns) {
        corners.insert(corners.end(), quad.begin(), quad.end());
        return;
    }
    // Finds the point of the quad where a texture coordinate is shown, so a piece keeps the same
    // pixels in the same place.
    const auto place = [&](Vector2 at) { return area.Min() + (at - uv.Min()) / uv.Size() * area.Size(); };
    for (const Rect& column : columns) {
        // This also cuts off what the margins and the last column add beyond the quad's part of
        // the image.
        const Vector2 low = Max(column.Min(), uv.Min());
        const Vector2 high = Min(column.Max(), uv.Max());
        if (low.x >= high.x || low.y >= high.y) continue;
        const auto piece =
            QuadCorners(Rect::FromCorners(place(low), place(high)), Rect::FromCorners(low, high), quad[0].color);
        corners.insert(corners.end(), piece.begin(), piece.end());
    }
}

}  // namespace Platform
