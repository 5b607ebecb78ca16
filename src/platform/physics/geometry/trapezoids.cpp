/*
 * Slices a shape into upright strips between neighbouring corner positions and pairs up the
 * borders that cross each strip. No corner lies inside a strip, so each border found runs straight
 * across it.
 */
#include "platform/physics/geometry/trapezoids.h"

namespace Platform {
namespace {

Vector2 PointAt(const Segment& segment, float x) {
    return {x, Maths::Lerp(segment.a.y, segment.b.y, Maths::InverseLerp(segment.a.x, segment.b.x, x))};
}

/// The pieces of the border that span the strip between two cuts, left to right, from the lowest up.
std::vector<Segment> BordersAcross(const Shape& shape, float left, float right) {
    std::vector<Segment> borders;
    shape.AnySegmentNear({{left, -Maths::infinity}, {right, Maths::infinity}}, [&](const Segment& segment) {
        const Extent span = segment.GetExtent();
        // As left < right, this also leaves out upright segments, for which PointAt has no single
        // height.
        if (span.min.x <= left && span.max.x >= right)
            borders.push_back({PointAt(segment, left), PointAt(segment, right)});
        return false;
    });
    // The sum ranks borders by their height mid-strip, so two that share an end still sort:
    // heights 0 and 1 give 1, 0 and 3 give 3.
    std::ranges::stable_sort(borders, {}, [](const Segment& border) { return border.a.y + border.b.y; });
    return borders;
}

}  // namespace

std::vector<Trapezoid> CutIntoTrapezoids(const Shape& shape) {
    std::set<float> corners;
    for (const Segment& segment : shape.Segments()) corners.insert({segment.a.x, segment.b.x});
    const std::vector<float> cuts(corners.begin(), corners.end());

    std::vector<Trapezoid> pieces;
    for (size_t cut = 1; cut < cuts.size(); ++cut) {
        const std::vector<Segment> borders = BordersAcross(shape, cuts[cut - 1], cuts[cut]);
        // Four borders give two pieces, first to second and third to fourth; the gap between them
        // stays empty.
        for (size_t top = 1; top < borders.size(); top += 2) {
            pieces.push_back({borders[top - 1].a, borders[top - 1].b, borders[top].b, borders[top].a});
        }
    }
    return pieces;
}

}  // namespace Platform
