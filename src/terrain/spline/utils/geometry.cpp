/*
 * Works out angles, normals, winding, bounds, rotations and crossings for outlines given as lists
 * of points. The functions keep no state and return new values. Normals are built in a chain:
 * points become steps, steps become unit normals, and SmoothNormals blends those into normals at
 * the points. Winding and corner tests rest on the sign of a cross product or of an area sum, so
 * the order of the points matters.
 */
#include "terrain/spline/utils/geometry.h"

#include "platform/render/box_maths.h"

namespace Zephrin2d::Utils {

// Both arms point towards b, so a straight line gives opposite arms and 180. For (0,0), (0,1),
// (1,1) they are (0,1) and (-1,0), with cross 1 and dot 0, which makes 90, a right turn.
float GetAngleABC(Vector3 a, Vector3 b, Vector3 c) {
    const Vector2 u = (b - a).XY(), v = (b - c).XY();
    if ((u.x == 0 && u.y == 0) || (v.x == 0 && v.y == 0)) return 0;
    return std::floor(std::atan2(Cross(u, v), Dot(u, v)) * 180 / Maths::pi + 0.5f);
}

// Taking the origin as the corner negates both directions, which leaves the angle between them as
// it was: no turn gives 0, a square turn 90.
float GetAngleBetweenSplineHelpers(const Bezier& segment) {
    const Vector3 leaving = segment.GetFirstDerivative(0), arriving = segment.GetFirstDerivative(1);
    if (leaving == Vector3::zero || arriving == Vector3::zero) return 0;
    return std::abs(GetAngleABC(leaving, {}, arriving));
}

float DotProductAngle(Vector3 a, Vector3 b) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    return std::acos(Maths::Clamp(Dot(a.Normalized(), b.Normalized()), -1.f, 1.f));
}

std::vector<Vector3> GetStepDirections(std::span<const Vector3> points) {
    std::vector<Vector3> directions;
    for (std::size_t i = 1; i < points.size(); ++i) directions.push_back(points[i] - points[i - 1]);
    // The repeat gives as many directions as points, so normals made from them can be matched to
    // points by index.
    if (!directions.empty()) directions.push_back(directions.back());
    return directions;
}

std::vector<Vector2> GetNormalsFromDirections(std::span<const Vector3> directions, bool loop, int smoothLevel) {
    std::vector<Vector2> normals(directions.size());
    std::ranges::transform(directions, normals.begin(), GetNormal);
    return SmoothNormals(std::move(normals), loop, smoothLevel);
}

std::vector<Vector2> GetNormalsFromPositions(std::span<const Vector3> points, bool loop, int smoothLevel) {
    return GetNormalsFromDirections(GetStepDirections(points), loop, smoothLevel);
}

std::vector<Vector2> SmoothNormals(std::vector<Vector2> normals, bool loop, int smoothLevel) {
    const int last = CountOf(normals) - 1;
    const auto between = [](Vector2 a, Vector2 b) { return (a + b).Normalized(); };
    for (int pass = 0; pass < smoothLevel && last > 0; ++pass) {
        // The first pass turns the normals of steps into those of points; the others blend neighbouring points.
        const std::vector<Vector2> before = normals;
        for (int i = 1; i < last; ++i) normals[i] = between(before[i - 1], before[pass == 0 ? i : i + 1]);
        if (!loop) continue;
        const Vector2 arriving = between(before[last - 1], before[0]);
        // In a loop the first and last points coincide, so both get the same normal and no seam
        // shows. An open line keeps its end normals.
        normals[0] = normals[last] = pass == 0 ? arriving : between(arriving, between(before[last], before[1]));
    }
    return normals;
}

// Adds up twice the signed area under each edge. The square (0,0), (0,1), (1,1), (1,0), (0,0) sums
// to 2, hence clockwise; no area gives false.
bool IsPolygonClockwise(std::span<const Vector3> points) {
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        sum += (points[i].x - points[i - 1].x) * (points[i - 1].y + points[i].y);
    }
    return sum > 0;
}

bool IsLineClockwise(std::span<const Vector3> points) {
    float sum = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        const float angle = GetAngleABC(points[i - 2], points[i - 1], points[i]);
        // A straight corner can come out with either sign, so both count as 180. A wholly straight
        // line of three or more points therefore reports true.
        sum += angle == -180 ? 180 : angle;
    }
    return sum > 0;
}

Bounds GetBoundsFromPoints(std::span<const Vector3> points) {
    if (points.empty()) return {};
    // Starting from a real point keeps the origin out of the bounds.
    Vector3 low = points.front(), high = low;
    for (const Vector3& point : points) {
        low = Platform::Min(low, point);
        high = Platform::Max(high, point);
    }
    // The centre is measured from the lowest corner, as the outlines' texture mapping expects.
    const Vector3 size = high - low;
    return {low + size / 2, size / 2};
}

std::vector<Vector3> GetFrameAround(const Bounds& bounds, float margin) {
    const Bounds frame = Platform::Padded(bounds, margin);
    const Vector3 low = frame.Min(), high = frame.Max();
    return {{low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}, {low.x, low.y, 0}};
}

std::vector<Vector2> Normalize(std::span<const Vector3> points, const Bounds& bounds) {
    const Vector3 low = bounds.Min(), size = bounds.Size();
    // Bounds without width or height give 0 on that axis instead of a division by zero. With a low
    // of 2 and a size of 4, 3 becomes 0.25.
    const auto share = [](float part, float whole) { return whole != 0 ? part / whole : 0; };
    std::vector<Vector2> places;
    for (const Vector3 point : points)
        places.emplace_back(share(point.x - low.x, size.x), share(point.y - low.y, size.y));
    return places;
}

std::vector<Vector2> GetPoints2DFromVector(std::span<const Vector3> points, bool removeLast) {
    std::vector<Vector2> flat(points.size());
    std::ranges::transform(points, flat.begin(), &Vector3::XY);
    if (removeLast && !flat.empty()) flat.pop_back();
    return flat;
}

Vector3 RotatePointRadians(Vector3 point, Vector3 center, float radians) {
    const Vector2 arm = (point - center).XY();
    return center.XY() + arm * std::cos(radians) + arm.Perpendicular() * std::sin(radians);
}

Vector3 RotatePointDegrees(Vector3 point, Vector3 center, float degrees) {
    return RotatePointRadians(point, center, degrees * Maths::degreesToRadians);
}

std::optional<Vector2> Intersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2) {
    const float determinant = Cross(p2 - p, q2 - q);
    if (determinant == 0) return {};
    // The share is not clamped, so the crossing may lie beyond both pairs: (0,0) to (2,0) and
    // (4,-1) to (4,1) give a share of 8 / 4 = 2 and the point (4,0).
    return LerpUnclamped(p, p2, Cross(q - p, q2 - q) / determinant);
}

std::optional<Vector2> Intersections::LineSegmentsIntersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2) {
    const float determinant = Cross(p2 - p, q2 - q);
    if (IsZero(determinant)) return {};
    const float alongP = Cross(q - p, q2 - q) / determinant, alongQ = Cross(q - p, p2 - p) / determinant;
    // Both shares must lie in 0..1, ends included, as a crossing within one segment may still miss
    // the other.
    if (alongP < 0 || alongP > 1 || alongQ < 0 || alongQ > 1) return {};
    return LerpUnclamped(p, p2, alongP);
}

}  // namespace Zephrin2d::Utils
