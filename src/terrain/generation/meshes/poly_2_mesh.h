#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d::Poly2Mesh {

/// An outline with holes, in any one plane. No ring repeats its first point.
struct Polygon {
    std::vector<Vector3> outside;
    std::vector<std::vector<Vector3>> holes;
    std::vector<Vector3> steinerPoints;  ///< Inside it, to keep the triangles small.

    // Without those of the outline, the mesh has none.
    std::vector<Vector2> outsideUVs;
    std::vector<std::vector<Vector2>> holesUVs;
    std::vector<Vector2> steinerUVs;

    /// Zero when the outline has no area.
    Vector3 CalcPlaneNormal() const;
    /// Turns its plane to face +z.
    Quaternion CalcRotation() const;
    /// That of the nearest point that has one.
    Vector2 ClosestUV(Vector3 position) const;
    /// It has no area, or crosses or touches itself.
    bool IsComplex() const;
};

/// Logs the stages of CreateTriangle.
inline bool fullDebug = false;

/// Makes the mesh one triangle, of the first three points.
void CreateTriangle(const Polygon& polygon, Mesh& mesh);
/// Fills the mesh. False, with the mesh untouched, if the polygon is complex.
bool CreateMesh(const Polygon& polygon, Mesh& mesh);

}  // namespace Zephrin2d::Poly2Mesh
