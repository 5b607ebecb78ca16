/*
 * Decides whether a point lies in a shape and whether two shapes overlap or come within a gap.
 * Overlap compares extents first, then looks for a part of one shape inside the other, and last
 * compares borders segment by segment.
 */
#include "platform/physics/geometry/overlap.h"

#include "platform/physics/geometry/precise.h"

namespace Platform {
namespace {

/// Positive left of the segment, negative right of it.
double Side(const Segment& segment, Precise point) { return (Precise(segment.b) - segment.a).Cross(point - segment.a); }

bool IsWithin(const Segment& segment, Precise point, double reach) {
    const Precise along = Precise(segment.b) - segment.a, fromA = point - segment.a, fromB = point - segment.b;
    // A segment that is a point, such as a circle's, ends here, as its dot product is zero.
    if (fromA.Dot(along) <= 0) return fromA.LengthSquared() <= reach * reach;
    if (fromB.Dot(along) >= 0) return fromB.LengthSquared() <= reach * reach;
    const double side = along.Cross(fromA);
    return side * side <= reach * reach * along.LengthSquared();
}

bool Straddles(const Segment& segment, const Segment& line) {
    return Side(line, segment.a) * Side(line, segment.b) < 0;
}

// Segments that do not cross are nearest at an end of one of them, so four end tests are enough.
// These also catch an end right on the other segment, which Straddles leaves out.
bool AreWithin(const Segment& first, const Segment& second, double reach) {
    return (Straddles(first, second) && Straddles(second, first)) || IsWithin(first, second.a, reach) ||
           IsWithin(first, second.b, reach) || IsWithin(second, first.a, reach) || IsWithin(second, first.b, reach);
}

/// The even-odd rule, counted straight up: level ground has far fewer borders above a point than beside it.
bool Encloses(const Shape& shape, Vector2 point) {
    if (!shape.IsFilled() || !shape.GetExtent().Meets({point, point})) return false;
    bool inside = false;
    shape.AnySegmentNear({point, {point.x, Maths::infinity}}, [&](const Segment& segment) {
        // Counting an equal x as left makes a corner straight above count once: for the point (2,
        // 0), the side from (0, 5) to (2, 5) is skipped and the one from (2, 5) to (4, 5) counts.
        const bool startsLeft = segment.a.x <= point.x, endsLeft = segment.b.x <= point.x;
        if (startsLeft != endsLeft && (Side(segment, point) < 0) == startsLeft) inside = !inside;
        return false;
    });
    return inside;
}

// One end per segment will do, since a segment that is only partly inside crosses the border, and
// BordersMeet finds it.
bool EnclosesPartOf(const Shape& outer, const Shape& inner) {
    return outer.IsFilled() &&
           inner.AnySegmentNear(outer.GetExtent(), [&](const Segment& segment) { return Encloses(outer, segment.a); });
}

bool BordersMeet(const Shape& first, const Shape& second, float gap) {
    const double reach = double{first.Radius()} + second.Radius() + gap;
    return first.AnySegmentNear(second.GetExtent().Grown(gap), [&](const Segment& own) {
        const Extent area = own.GetExtent().Grown(first.Radius() + gap);
        return second.AnySegmentNear(area, [&](const Segment& other) { return AreWithin(own, other, reach); });
    });
}

}  // namespace

bool Contains(const Shape& shape, Vector2 point) {
    if (!shape.GetExtent().Meets({point, point})) return false;
    const auto covers = [&](const Segment& segment) { return IsWithin(segment, point, shape.Radius()); };
    return Encloses(shape, point) || shape.AnySegmentNear({point, point}, covers);
}

bool Overlap(const Shape& first, const Shape& second, float gap) {
    if (!first.GetExtent().Grown(gap).Meets(second.GetExtent())) return false;
    return EnclosesPartOf(second, first) || EnclosesPartOf(first, second) || BordersMeet(first, second, gap);
}

}  // namespace Platform
