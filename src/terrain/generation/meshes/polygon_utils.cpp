/*
 * Measures points against rings in the xy plane, and uses that to scatter grid points for a fill.
 * A grid is first laid over the whole bounds and then thinned by inside tests and by a minimum
 * distance from the edges. The cost thus grows with the number of grid points times the number of
 * ring points.
 */
#include "terrain/generation/meshes/polygon_utils.h"

namespace Zephrin2d::PolygonUtils {
namespace {

bool IsNearRing(Vector3 point, std::span<const Vector3> ring) {
    constexpr double clearance = 0.2f;
    // The contour test leaves out the closing edge, which is checked here. An empty ring never
    // gets this far, because its contour distance of 0 already counts as near.
    return GetDistanceToContour(point, ring, clearance) <= clearance ||
           GetDistanceToSegment(point, ring.back(), ring.front()) <= clearance;
}

}  // namespace

double GetDistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector2 along = (to - from).XY();
    // A segment of no length would divide by zero, so t stays 0 and the distance is that to its
    // one point.
    const float t = along.LengthSquared() > 0 ? Dot((point - from).XY(), along) / along.LengthSquared() : 0;
    return Distance(point.XY(), Lerp(from.XY(), to.XY(), t));
}

double GetDistanceToContour(Vector3 point, std::span<const Vector3> contour, double abortIfCloserOrEqualThan) {
    if (contour.empty()) return 0;
    double nearest = std::numeric_limits<double>::max();
    // After an early stop the result is only an upper bound on the true distance, enough to tell
    // that the point is too close.
    for (std::size_t i = 1; i < contour.size() && nearest > abortIfCloserOrEqualThan; ++i) {
        nearest = std::min(nearest, GetDistanceToSegment(point, contour[i - 1], contour[i]));
    }
    return nearest;
}

bool IsPointInsidePolygon(Vector3 point, std::span<const Vector3> polygon) {
    bool isInside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vector3 a = polygon[i], b = polygon[previous];
        // Skips edges that do not cross the point's height, level ones included, so the division
        // below never meets a zero. Counting a height equal to the point's on one side only keeps
        // a shared corner from being crossed twice.
        if ((point.y >= a.y) == (point.y >= b.y)) continue;
        // For the triangle (0,0), (4,0), (0,4) and the point (1,1), the slanted edge is met at x =
        // 3 and toggles the result; the left edge, at x = 0, does not.
        if (point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) isInside = !isInside;
    }
    return isInside;
}

std::vector<Vector3> Grid::CreateGridPointsFromBounds(const Bounds& bounds, float tileSize) {
    constexpr float mostPoints = 1e6f;
    const float columns = std::floor(bounds.Size().x / tileSize) + 1, rows = std::floor(bounds.Size().y / tileSize) + 1;
    // Checked before any point is stored. Written as a negation so that NaN is refused too. Bounds
    // of 10 by 4 with tiles of 2 give 6 columns and 3 rows, 18 points.
    if (!(tileSize > 0 && columns * rows <= mostPoints)) throw std::invalid_argument("the grid is too fine");

    std::vector<Vector3> points;
    for (float x = 0; x < columns; ++x) {
        for (float y = 0; y < rows; ++y) points.push_back(bounds.Min().XY() + Vector2(x, y) * tileSize);
    }
    return points;
}

std::vector<Vector3> Grid::GetGridPointsInsideMesh(std::span<const Vector3> polygon, const Bounds& bounds,
                                                   float tileSize) {
    std::vector<Vector3> points = CreateGridPointsFromBounds(bounds, tileSize);
    std::erase_if(points,
                  [&](Vector3 point) { return !IsPointInsidePolygon(point, polygon) || IsNearRing(point, polygon); });
    return points;
}

std::vector<Vector3> Grid::GetGridPointsOutsideMesh(std::span<const Vector3> polygon, std::span<const Vector3> exterior,
                                                    const Bounds& exteriorBounds, float tileSize) {
    std::vector<Vector3> points = CreateGridPointsFromBounds(exteriorBounds, tileSize);
    std::erase_if(points, [&](Vector3 point) {
        // The grid spans only the frame's bounds, so the frame needs just the distance test.
        return IsPointInsidePolygon(point, polygon) || IsNearRing(point, polygon) || IsNearRing(point, exterior);
    });
    return points;
}

}  // namespace Zephrin2d::PolygonUtils
