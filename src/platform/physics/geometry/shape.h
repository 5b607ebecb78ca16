#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/physics/geometry/extent.h"
#include "platform/physics/geometry/placement.h"

namespace Platform {

/// No shape or query lies farther from the origin than this.
inline constexpr float worldReach = 1e6f;

/// False for NaN too.
inline bool IsWithinWorld(Vector2 point) { return std::abs(point.x) <= worldReach && std::abs(point.y) <= worldReach; }

struct Segment {
    Vector2 a;
    Vector2 b;

    constexpr bool IsPoint() const { return a.x == b.x && a.y == b.y; }
    constexpr Extent GetExtent() const { return Extent::Between(a, b); }
};

/// The exact geometry of a collider or a query: all points within a radius of some segments and, if it is filled,
/// all that they enclose by the even-odd rule. Polygons are never cut into pieces, so they have no inner seams.
/// Setting a shape again reuses its memory. A shape with a point outside the world is empty.
class Shape {
public:
    enum class Kind { Circle, Box, Polyline, Region };

    void SetCircle(Vector2 center, float circleRadius);
    void SetBox(Vector2 size, const Placement& placement);
    void SetPolyline(std::span<const Vector2> points, float lineRadius, const Placement& placement);
    /// One ring of either winding. A stretch that it walks twice, such as the cut to a hole, is no border.
    void SetPolygon(std::span<const Vector2> points, const Placement& placement);
    /// The area inside `border`, whose segments form closed rings in any order.
    void SetRegion(std::span<const Segment> border, const Placement& placement);
    void Clear();

    Kind GetKind() const { return kind; }
    bool IsFilled() const { return kind == Kind::Box || kind == Kind::Region; }
    float Radius() const { return radius; }
    std::span<const Segment> Segments() const { return segments; }
    /// Includes the radius.
    const Extent& GetExtent() const { return extent; }

    bool IsEmpty() const { return segments.empty(); }
    /// Whether it has the length, for a polyline, or else the area that a collider needs.
    bool HasSubstance() const;

    /// Calls `test` on the segments in the parts of the shape whose extent, radius included, `matters`. Stops and
    /// returns true as soon as `test` does.
    template <class Matters, class Test>
    bool AnySegment(const Matters& matters, const Test& test) const {
        return matters(extent) && AnyInBranch(0, segments, matters, test);
    }

    template <class Test>
    bool AnySegmentNear(const Extent& area, const Test& test) const {
        return AnySegment([&](const Extent& part) { return part.Meets(area); }, test);
    }

private:
    static constexpr size_t leafSize = 8;

    void Begin(Kind newKind, float newRadius);
    void AddSegment(Vector2 a, Vector2 b);
    void AddPath(std::span<const Vector2> points, const Placement& placement);
    void RemoveDoubledSegments();
    void Finish();
    Extent BuildBranch(size_t node, std::span<const Segment> run);

    template <class Matters, class Test>
    bool AnyInBranch(size_t node, std::span<const Segment> run, const Matters& matters, const Test& test) const {
        if (run.size() <= leafSize) return std::any_of(run.begin(), run.end(), std::cref(test));
        const size_t half = run.size() / 2, left = node * 2 + 1, right = left + 1;
        return (matters(branches[left]) && AnyInBranch(left, run.first(half), matters, test)) ||
               (matters(branches[right]) && AnyInBranch(right, run.subspan(half), matters, test));
    }

    Extent extent;
    Kind kind = Kind::Polyline;
    float radius = 0;
    std::vector<Segment> segments;
    /// A binary tree, laid out like a heap, of the extents of ever shorter runs of segments. Neighbours along an
    /// outline are neighbours in space, so it needs no sorting.
    std::vector<Extent> branches;
};

}  // namespace Platform
