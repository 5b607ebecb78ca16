/*
 * Builds the filled body of a terrain, either as one polygon over the whole outline or as skirts
 * that close a stretch of the spline. CreateFill chooses between them from the material and the
 * architecture. Each route ends in CreateFillObject, which makes the mesh object and dresses it. A
 * whole fill is kept in terrain->fillMeshObject, while a skirt is filed under its first segment.
 */
#include "platform/render/mesh_renderer.h"
#include "terrain/generation/meshes/poly_2_mesh.h"
#include "terrain/generation/terrain/terrain_2d_creator.h"

namespace Zephrin2d {
namespace {

// Rounds down to the nearest listed level: 7 becomes 6, 3 becomes 2, 20 becomes 12, and anything
// below 2, negatives included, becomes 1. The list must stay in descending order, as the first
// match wins.
int SnapSubdivision(int level) {
    for (const int allowed : {12, 9, 8, 6, 4, 2}) {
        if (level >= allowed) return allowed;
    }
    return 1;
}

}  // namespace

bool Terrain2DCreator::IsFillSkirt(const Terrain2DMaterial& material) const { return skirt && material.HasFill(); }

void Terrain2DCreator::CreateFill(const Holder& holder) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    if (IsFillPolygon(material)) return ReplaceFill(holder, "Fill-Mesh", spline->GetAllStepPoints());
    if (!IsFillSkirt(material)) return;
    if (arch->IsPerSegment()) return CreateSkirts(holder, 0, spline->LastSegmentIndex(), Skirts::OneEach);
    ReplaceFill(holder, "Polygon", skirt->Close(spline->GetAllStepPoints()));
}

void Terrain2DCreator::ReplaceFill(const Holder& holder, const std::string& name, std::vector<Vector3> outline) {
    // A terrain has one fill, the first holder's, so the others' are not worth triangulating.
    const auto fills = [](const Holder* each) { return each->GetTerrainMaterial()->HasFill(); };
    // Holders are compared by address, so two that share a material still count as two.
    if (*std::ranges::find_if(holders, fills) != &holder) return;
    terrain->ClearFill();
    terrain->fillMeshObject = CreateFillObject(holder, name, std::move(outline));
}

// Both ends are inclusive. A value of skirts other than Shared or OneEach builds nothing.
void Terrain2DCreator::CreateSkirts(const Holder& holder, int begin, int end, Skirts skirts) {
    if (skirts == Skirts::Shared) CreateSkirt(holder, begin, end);
    if (skirts != Skirts::OneEach) return;
    for (int segment = begin; segment <= end; ++segment) CreateSkirt(holder, segment, segment);
}

void Terrain2DCreator::CreateSkirt(const Holder& holder, int begin, int end) {
    const auto startOf = [this](int point) {
        return spline->GetAllStepPoints().begin() + spline->GetPointData(point).stepPointIndex;
    };
    // Segment n runs from control point n to n + 1, hence end + 1. The further + 1 makes the range
    // include that last point: step points 0 to 10 give 11 positions.
    Poly2Mesh::Polygon area{.outside = skirt->Close(std::vector(startOf(begin), startOf(end + 1) + 1))};
    // A wall that points at the hem has no skirt, and that is no mistake.
    if (area.CalcPlaneNormal() == Vector3::zero) return;
    if (SceneObject* object = CreateFillObject(holder, "Polygon", std::move(area.outside))) {
        terrain->AddToCreatedObjects(begin, *object);
    }
}

SceneObject* Terrain2DCreator::CreateFillObject(const Holder& holder, const std::string& name,
                                                std::vector<Vector3> outline) {
    const Terrain2DMaterial& material = *holder.GetTerrainMaterial();
    // The snapped level is written back, so the terrain's own setting changes too.
    terrain->meshSubdivision = SnapSubdivision(terrain->meshSubdivision);
    FillShape shape{.outline = std::move(outline),
                    .gridSize = terrain->useGridMesh ? terrain->gridSize : 0,
                    .meshSubdivision = terrain->meshSubdivision};
    if (arch->aspect == Terrain2DArchitecture::Aspect::INTERIOR)
        shape.exteriorMargin = std::max(arch->exteriorMargin, 1.f);

    const MaterialTextureInfo texture =
        material.fills.Count() > 0 ? material.fills.materialInfos[0] : MaterialTextureInfo();
    MeshRenderer* renderer = CreatePolygonObject(name, CreateMaterialObjectParent(material), shape, texture);
    if (!renderer) return nullptr;
    const bool isPlain = material.fillType == Terrain2DMaterial::FillType::COLOR;
    // The sprite is read only for textured fills, since a plain one may have just the default
    // texture info.
    Dress(*renderer, holder, isPlain ? Texture::White() : texture.sprite->texture, holder.GetColors(TerrainType::FILL),
          holder.GetCurrentSortingOptions().PlaceOf(TerrainType::FILL));
    return &renderer->Owner();
}

}  // namespace Zephrin2d
