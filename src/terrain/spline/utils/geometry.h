#pragma once

#include "terrain/spline/curve/bezier.h"

/// Plane geometry: z is ignored, and angles are degrees unless a name or a comment says otherwise.
namespace Zephrin2d::Utils {

inline constexpr double Epsilon = 1e-10;

inline bool IsZero(double value) { return std::abs(static_cast<float>(value)) < Epsilon; }

/// Up is 0, right 90, left -90 and down 180.
inline float GetAngleFromDir(Vector3 dir) { return std::atan2(dir.x, dir.y) * 57.29578f; }
/// The corner at `b` in whole degrees: positive for a right turn, ±180 when straight, 0 for coincident points.
float GetAngleABC(Vector3 a, Vector3 b, Vector3 c);
/// How far the segment turns between its ends; 0 if it has no direction at either.
float GetAngleBetweenSplineHelpers(const Bezier& segment);
/// In radians.
float DotProductAngle(Vector3 a, Vector3 b);

inline Vector3 GetDirFromPoints(Vector3 from, Vector3 to) { return (to - from).Normalized(); }
/// The unit normal to the left.
inline Vector2 GetNormal(Vector3 direction) { return direction.XY().Perpendicular().Normalized(); }

/// From each point to the next, with the last repeated; empty for fewer than two points.
std::vector<Vector3> GetStepDirections(std::span<const Vector3> points);
std::vector<Vector2> GetNormalsFromDirections(std::span<const Vector3> directions, bool loop, int smoothLevel);
std::vector<Vector2> GetNormalsFromPositions(std::span<const Vector3> points, bool loop, int smoothLevel);
std::vector<Vector2> SmoothNormals(std::vector<Vector2> normals, bool loop, int smoothLevel);

/// The points must end with the first again.
bool IsPolygonClockwise(std::span<const Vector3> points);
bool IsLineClockwise(std::span<const Vector3> points);

Bounds GetBoundsFromPoints(std::span<const Vector3> points);
/// The corners of a rectangle that much larger, clockwise from the top left.
std::vector<Vector3> GetFrameAround(const Bounds& bounds, float margin);
/// Each point's place in 0..1 across the bounds.
std::vector<Vector2> Normalize(std::span<const Vector3> points, const Bounds& bounds);
std::vector<Vector2> GetPoints2DFromVector(std::span<const Vector3> points, bool removeLast = false);

/// Anticlockwise.
Vector3 RotatePointRadians(Vector3 point, Vector3 center, float radians);
Vector3 RotatePointDegrees(Vector3 point, Vector3 center, float degrees);

/// Where the endless lines through the two pairs cross, unless they are parallel.
std::optional<Vector2> Intersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2);

namespace Intersections {

/// Segments that touch at an end intersect; parallel ones never do.
std::optional<Vector2> LineSegmentsIntersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2);

}  // namespace Intersections
}  // namespace Zephrin2d::Utils
