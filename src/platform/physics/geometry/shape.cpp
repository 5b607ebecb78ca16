/*
 * Turns circles, boxes, lines and rings into world segments with a radius, plus a tree of extents
 * for quick searches. Each setter calls Begin, adds its segments and ends with Finish, which
 * empties the shape if anything is out of range and otherwise builds the tree. Between the two
 * calls the extents do not match the segments.
 */
#include "platform/physics/geometry/shape.h"

#include <numeric>

#include "platform/physics/geometry/precise.h"

namespace Platform {
namespace {

/// The same for a segment and its reverse.
auto UndirectedKey(const Segment& segment) {
    const std::pair a{segment.a.x, segment.a.y}, b{segment.b.x, segment.b.y};
    return a < b ? std::pair(a, b) : std::pair(b, a);
}

bool IsSegmentWithinWorld(const Segment& segment) { return IsWithinWorld(segment.a) && IsWithinWorld(segment.b); }

// Measures how far each end b lies from the line through the first start and the end farthest from
// it. Needs at least one segment. A box of size zero keeps four point segments; along is then
// zero, and so is each distance, so it counts as a line.
bool LieOnOneLine(std::span<const Segment> segments) {
    constexpr double thinnest = 1e-5;
    const Precise start = segments.front().a;
    const auto distance = [&](const Segment& segment) { return (Precise(segment.b) - start).LengthSquared(); };
    const Precise along = (Precise(std::ranges::max(segments, {}, distance).b) - start).Normalized();
    return std::ranges::all_of(
        segments, [&](const Segment& segment) { return std::abs(along.Cross(Precise(segment.b) - start)) < thinnest; });
}

}  // namespace

void Shape::SetCircle(Vector2 center, float circleRadius) {
    Begin(Kind::Circle, circleRadius);
    // Pushed directly, as AddSegment would drop a segment that is a point.
    segments.push_back({center, center});
    Finish();
}

void Shape::SetBox(Vector2 size, const Placement& placement) {
    Begin(Kind::Box, 0);
    const Vector2 half = size / 2;
    const std::array corners{placement.Apply(-half), placement.Apply({half.x, -half.y}), placement.Apply(half),
                             placement.Apply({-half.x, half.y})};
    for (size_t i = 0; i < corners.size(); ++i) segments.push_back({corners[i], corners[(i + 1) % corners.size()]});
    Finish();
}

void Shape::SetPolyline(std::span<const Vector2> points, float lineRadius, const Placement& placement) {
    Begin(Kind::Polyline, lineRadius);
    AddPath(points, placement);
    Finish();
}

void Shape::SetPolygon(std::span<const Vector2> points, const Placement& placement) {
    Begin(Kind::Region, 0);
    AddPath(points, placement);
    if (!points.empty()) AddSegment(placement.Apply(points.back()), placement.Apply(points.front()));
    // A NaN would break the order that the sort relies on; Finish empties such a shape anyway.
    if (std::ranges::all_of(segments, IsSegmentWithinWorld)) RemoveDoubledSegments();
    Finish();
}

void Shape::SetRegion(std::span<const Segment> border, const Placement& placement) {
    Begin(Kind::Region, 0);
    for (const Segment& segment : border) AddSegment(placement.Apply(segment.a), placement.Apply(segment.b));
    Finish();
}

void Shape::Clear() {
    Begin(Kind::Polyline, 0);
    Finish();
}

bool Shape::HasSubstance() const {
    if (IsEmpty()) return false;
    if (kind == Kind::Circle) return radius > 0;
    return kind == Kind::Polyline || !LieOnOneLine(segments);
}

void Shape::Begin(Kind newKind, float newRadius) {
    kind = newKind;
    // A negative radius becomes zero, but a NaN passes through std::max and is caught by the
    // negated comparison in Finish.
    radius = std::max(newRadius, 0.f);
    segments.clear();
}

void Shape::AddSegment(Vector2 a, Vector2 b) {
    if (const Segment segment{a, b}; !segment.IsPoint()) segments.push_back(segment);
}

void Shape::AddPath(std::span<const Vector2> points, const Placement& placement) {
    for (size_t i = 1; i < points.size(); ++i) AddSegment(placement.Apply(points[i - 1]), placement.Apply(points[i]));
}

void Shape::RemoveDoubledSegments() {
    static thread_local std::vector<size_t> order;
    order.resize(segments.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(UndirectedKey(segments[i]), i); });
    for (size_t i = 1; i < order.size(); ++i) {
        Segment &first = segments[order[i - 1]], &second = segments[order[i]];
        // A blanked pair becomes points, so a third copy finds no partner: of three copies one
        // stays, of two none, which keeps the even-odd count the same.
        if (UndirectedKey(first) == UndirectedKey(second)) first = second = {};
    }
    std::erase_if(segments, std::mem_fn(&Segment::IsPoint));
}

void Shape::Finish() {
    if (!(radius <= worldReach) || !std::ranges::all_of(segments, IsSegmentWithinWorld)) segments.clear();
    extent = IsEmpty() ? Extent() : BuildBranch(0, segments);
}

// AnyInBranch walks the same halves and node numbers, so both must change together. Twenty
// segments split into 10 and 10, then into four leaves of 5 at nodes 3 to 6. The root's extent
// goes back to Finish and not into branches. The run must not be empty.
Extent Shape::BuildBranch(size_t node, std::span<const Segment> run) {
    if (run.size() <= leafSize) {
        Extent leaf = run.front().GetExtent();
        for (const Segment& segment : run) leaf = leaf.Joined(segment.GetExtent());
        return leaf.Grown(radius);
    }
    const size_t half = run.size() / 2, left = node * 2 + 1, right = left + 1;
    const Extent first = BuildBranch(left, run.first(half)), second = BuildBranch(right, run.subspan(half));
    if (branches.size() <= right) branches.resize(right + 1);
    branches[left] = first;
    branches[right] = second;
    return first.Joined(second);
}

}  // namespace Platform
