/*
 * Triangulates a planar polygon by turning it to face +z, dropping z and handing the flat rings to
 * the triangulator. The resulting indices refer to a combined list of outline, hole and steiner
 * points, from which the mesh takes the original 3D positions. Both the flat region and that list
 * must therefore keep the same order. A plain triangle skips the triangulator.
 */
#include "terrain/generation/meshes/poly_2_mesh.h"

#include "platform/render/mesh.h"
#include "terrain/generation/meshes/triangulation.h"

namespace Zephrin2d::Poly2Mesh {
namespace {

struct Point {
    Vector3 position;
    std::optional<Vector2> uv;
};

/// A triangle may repeat its first point.
std::span<const Vector3> OutlineOf(const Polygon& polygon) {
    const std::span outline = polygon.outside;
    // Four points that close on themselves count as three, which lets CreateMesh take its shortcut
    // for triangles.
    return outline.size() == 4 && outline.front() == outline.back() ? outline.first(3) : outline;
}

/// In the order in which Triangulate numbers them.
std::vector<Point> PointsOf(const Polygon& polygon) {
    std::vector<Point> points;
    const auto append = [&points](std::span<const Vector3> positions, std::span<const Vector2> uvs) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // A coordinate list shorter than its points leaves the rest without one, to be
            // borrowed from a neighbour later.
            points.push_back({positions[i], i < uvs.size() ? std::optional(uvs[i]) : std::nullopt});
        }
    };
    append(OutlineOf(polygon), polygon.outsideUVs);
    for (std::size_t i = 0; i < polygon.holes.size(); ++i) {
        append(polygon.holes[i], i < polygon.holesUVs.size() ? polygon.holesUVs[i] : std::span<const Vector2>());
    }
    append(polygon.steinerPoints, polygon.steinerUVs);
    return points;
}

Vector2 NearestUv(std::span<const Point> points, Vector3 position) {
    const auto distance = [&](const Point& point) {
        // Points without a coordinate count as infinitely far. If none has one, the first point is
        // picked and the result falls back to a zero vector.
        return point.uv ? (point.position - position).LengthSquared() : Maths::infinity;
    };
    return points.empty() ? Vector2() : std::ranges::min_element(points, {}, distance)->uv.value_or(Vector2());
}

Region Flattened(const Polygon& polygon) {
    const auto flatten = [rotation = polygon.CalcRotation()](std::span<const Vector3> points) {
        std::vector<Vector2> flat;
        for (const Vector3 point : points) flat.push_back((rotation * point).XY());
        return flat;
    };
    Region region{{flatten(OutlineOf(polygon))}, flatten(polygon.steinerPoints)};
    for (const std::vector<Vector3>& hole : polygon.holes) region.rings.push_back(flatten(hole));
    return region;
}

}  // namespace

Vector3 Polygon::CalcPlaneNormal() const {
    Vector3 sum;
    // Adds up a fan of triangles from the first point, where the parts outside a concave outline
    // cancel. The unit square (0,0), (1,0), (1,1), (0,1) sums to z = 2, and so faces +z; the
    // reverse order faces -z.
    for (std::size_t i = 2; i < outside.size(); ++i) sum += Cross(outside[i - 1] - outside[0], outside[i] - outside[0]);
    return sum.Normalized();
}

Quaternion Polygon::CalcRotation() const {
    const Vector3 normal = CalcPlaneNormal();
    // The usual cases are spelled out, since they must not round: that could push a point across an edge.
    if (normal == Vector3::forward) return {};
    // Half a turn about x, which merely changes the signs of y and z.
    if (normal == Vector3::back) return {1, 0, 0, 0};
    return Quaternion::FromTo(normal, Vector3::forward);
}

Vector2 Polygon::ClosestUV(Vector3 position) const { return NearestUv(PointsOf(*this), position); }

bool Polygon::IsComplex() const { return CalcPlaneNormal() == Vector3::zero || !IsSimple(Flattened(*this)); }

void CreateTriangle(const Polygon& polygon, Mesh& mesh) {
    const auto reach = [](int stage) {
        if (fullDebug) Log::Info("Poly2Mesh.CreateTriangle {}", stage);
    };
    reach(1);
    // With fewer than three points, at() throws before the mesh is touched.
    const std::array corners{polygon.outside.at(0), polygon.outside.at(1), polygon.outside.at(2)};
    mesh.SetPositions(corners);
    reach(2);
    mesh.SetTriangles(std::array{0, 1, 2});
    reach(3);
    std::vector<Vector2> uvs;
    for (const Vector3 corner : corners) {
        if (!polygon.outsideUVs.empty()) uvs.push_back(polygon.ClosestUV(corner));
    }
    reach(4);
    mesh.SetUvs(uvs);
    reach(5);
}

bool CreateMesh(const Polygon& polygon, Mesh& mesh) {
    // Without a normal there is no plane to turn, so this must precede the flattening.
    if (polygon.CalcPlaneNormal() == Vector3::zero) return false;
    if (polygon.holes.empty() && OutlineOf(polygon).size() == 3) {
        CreateTriangle(polygon, mesh);
        return true;
    }
    // Only a warning: such points take the coordinate of the nearest point that has one.
    if (!polygon.steinerPoints.empty() && polygon.steinerUVs.empty()) {
        Log::Warning("Poly2Mesh is provided with steiner points, but steiner points UVs is missing");
    }
    std::optional<std::vector<int>> triangles = Triangulate(Flattened(polygon));
    if (!triangles) return false;

    const std::vector<Point> points = PointsOf(polygon);
    // -1 marks a point that no triangle has used yet. Vertices are numbered by first use, so
    // corners 4, 2, 4 become 0, 1, 0, and points that no triangle uses never reach the mesh.
    std::vector<int> vertexOfPoint(points.size(), -1);
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    for (int& corner : *triangles) {
        if (vertexOfPoint[corner] < 0) {
            const auto& [position, uv] = points[corner];
            vertexOfPoint[corner] = CountOf(positions);
            positions.push_back(position);
            // Decided by the outline alone, so the mesh gets either one coordinate per vertex or
            // none.
            if (!polygon.outsideUVs.empty()) uvs.push_back(uv ? *uv : NearestUv(points, position));
        }
        corner = vertexOfPoint[corner];
    }
    mesh.SetPositions(positions);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(*triangles);
    return true;
}

}  // namespace Zephrin2d::Poly2Mesh
