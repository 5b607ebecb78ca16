/*
 * Turns an outline into a child object with a filled mesh. The shape first becomes a polygon with
 * texture coordinates and optional grid points, which is then triangulated into the new object's
 * mesh and subdivided. The object exists before the triangulation is tried, so a failure has to
 * destroy it again.
 */
#include "terrain/generation/meshes/fill_mesh.h"

#include "platform/render/mesh_renderer.h"
#include "terrain/generation/meshes/poly_2_mesh.h"
#include "terrain/generation/meshes/polygon_utils.h"
#include "terrain/spline/utils/geometry.h"
#include "terrain/spline/utils/mesh_subdivision.h"

namespace Zephrin2d {
namespace {

// Only neighbouring repeats go, so a ring that returns to an earlier point later on keeps it.
// After that at most one closing point can equal the first, and a single pop is enough.
std::vector<Vector3> WithoutRepeats(std::vector<Vector3> ring) {
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
    return ring;
}

Poly2Mesh::Polygon CreatePoly2MeshPoly(const FillShape& shape, const MaterialTextureInfo& texture) {
    Poly2Mesh::Polygon polygon{.outside = WithoutRepeats(shape.outline)};
    Bounds bounds = Utils::GetBoundsFromPoints(polygon.outside);
    if (shape.exteriorMargin) {
        // The frame is computed from the outline's bounds before the exchange moves the outline
        // into the holes. The bounds are then taken again, so that the coordinates of both rings
        // and the grid refer to the whole frame.
        polygon.holes = {std::exchange(polygon.outside, Utils::GetFrameAround(bounds, *shape.exteriorMargin))};
        bounds = Utils::GetBoundsFromPoints(polygon.outside);
        polygon.holesUVs = {CalculateUVS(texture, polygon.holes[0], bounds)};
    }
    polygon.outsideUVs = CalculateUVS(texture, polygon.outside, bounds);
    if (shape.gridSize <= 0) return polygon;

    namespace Grid = PolygonUtils::Grid;
    polygon.steinerPoints =
        shape.exteriorMargin ? Grid::GetGridPointsOutsideMesh(polygon.holes[0], polygon.outside, bounds, shape.gridSize)
                             : Grid::GetGridPointsInsideMesh(polygon.outside, bounds, shape.gridSize);
    polygon.steinerUVs = CalculateUVS(texture, polygon.steinerPoints, bounds);
    return polygon;
}

}  // namespace

std::vector<Vector2> CalculateUVS(const MaterialTextureInfo& texture, std::span<const Vector3> points,
                                  const Bounds& bounds) {
    // This test comes first because the tile size below reads the sprite.
    if (!texture.IsUsable()) return Utils::Normalize(points, bounds);
    const Vector2 tile = texture.DivisibleScale() * texture.sprite->Size();
    std::vector<Vector2> uvs;
    // With a tile 2 wide, x = 3 gives u = 1.5. The bounds play no part here, so fills with the
    // same tile size line up wherever they lie.
    for (const Vector3 point : points) uvs.push_back(point.XY() / tile);
    return uvs;
}

MeshRenderer* CreatePolygonObject(const std::string& name, SceneObject& parent, const FillShape& shape,
                                  const MaterialTextureInfo& texture) {
    const Poly2Mesh::Polygon polygon = CreatePoly2MeshPoly(shape, texture);
    MeshRenderer& renderer = CreateMeshObject(name, parent);
    if (Poly2Mesh::CreateMesh(polygon, *renderer.GetMesh())) {
        Utils::MeshHelper2::Subdivide(*renderer.GetMesh(), shape.meshSubdivision);
        return &renderer;
    }
    // An outline of no area simply builds nothing; one that crosses itself is a mistake worth a word.
    if (polygon.CalcPlaneNormal() != Vector3::zero) {
        Log::Warning("{}: no fill, since the outline crosses itself", parent.Path());
    }
    Scene::DestroyNow(renderer.Owner());
    return nullptr;
}

MeshRenderer& CreateMeshObject(const std::string& name, SceneObject& parent) {
    SceneObject& object = Scene::Create(name, &parent.GetTransform());
    object.SetLayer(parent.Layer());
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(NewAsset<Mesh>(renderer));
    return renderer;
}

}  // namespace Zephrin2d
