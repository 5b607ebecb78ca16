/*
 * Cuts each quad into a polygon of the corners inside and the points where its edges cross the
 * line, then splits that polygon into quads again. A list that lies wholly inside is left
 * untouched. The static copy in ClipQuads() is shared by all calls, so they must not overlap.
 */
#include "platform/ui/graphics/quad_clipping.h"

namespace Platform {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
            Lerp(from.color.ToColor(), to.color.ToColor(), t), Lerp(from.uv2, to.uv2, t)};
}

void AppendClipped(std::vector<Vertex>& result, std::span<const Vertex, 4> quad, HalfPlane kept) {
    std::array<Vertex, 8> polygon;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& from = quad[i];
        const Vertex& to = quad[(i + 1) % 4];
        const float fromDepth = kept.Depth(from.position.XY());
        const float toDepth = kept.Depth(to.position.XY());
        if (fromDepth >= 0) polygon[count++] = from;
        // Depths of 3 and -1 cross at 3 / 4 of the edge. A corner on the line has depth 0, so it
        // is kept once and adds no crossing.
        if (fromDepth * toDepth < 0) polygon[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    // A fan around corner 0: five corners give 0 1 2 3 and 0 3 4 4. Fewer than three give nothing.
    for (int i = 1; i + 1 < count; i += 2) {
        result.insert(result.end(), {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, count - 1)]});
    }
}

}  // namespace

void ClipQuads(std::vector<Vertex>& corners, HalfPlane kept) {
    if (std::ranges::all_of(corners, [kept](const Vertex& corner) { return kept.Depth(corner.position.XY()) >= 0; })) {
        return;
    }
    static std::vector<Vertex> whole;
    whole = corners;
    corners.clear();
    for (std::size_t first = 0; first + 4 <= whole.size(); first += 4) {
        AppendClipped(corners, std::span(whole).subspan(first).first<4>(), kept);
    }
}

}  // namespace Platform
