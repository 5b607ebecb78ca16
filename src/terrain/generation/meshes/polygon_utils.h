#pragma once

#include "terrain/prelude.h"

/// All of it ignores z.
namespace Zephrin2d::PolygonUtils {

double GetDistanceToSegment(Vector3 point, Vector3 from, Vector3 to);
/// To the open line through the points. Returns as soon as it is within `abortIfCloserOrEqualThan`.
double GetDistanceToContour(Vector3 point, std::span<const Vector3> contour, double abortIfCloserOrEqualThan);
/// By the even-odd rule.
bool IsPointInsidePolygon(Vector3 point, std::span<const Vector3> polygon);

/// Points for the inside of a fill. They keep clear of its edges, where they would make slivers.
namespace Grid {

std::vector<Vector3> CreateGridPointsFromBounds(const Bounds& bounds, float tileSize);
std::vector<Vector3> GetGridPointsInsideMesh(std::span<const Vector3> polygon, const Bounds& bounds, float tileSize);
std::vector<Vector3> GetGridPointsOutsideMesh(std::span<const Vector3> polygon, std::span<const Vector3> exterior,
                                              const Bounds& exteriorBounds, float tileSize);

}  // namespace Grid
}  // namespace Zephrin2d::PolygonUtils
