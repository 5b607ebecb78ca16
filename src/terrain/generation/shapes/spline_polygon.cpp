/*
 * Fills a closed spline with a mesh on a child object and gives it colliders. A spline update runs
 * RebuildAll, which refreshes the spline first because both the outline and the colliders are read
 * from it. RefreshMesh starts with ClearAll, which can remove the colliders too, so
 * RefreshColliders has to come after it. meshObject refers to the current fill and is null after a
 * refresh of an open spline.
 */
#include "terrain/generation/shapes/spline_polygon.h"

#include "platform/content/assets.h"
#include "platform/render/mesh_renderer.h"
#include "terrain/generation/colliders/spline_collider_creator.h"
#include "terrain/generation/meshes/fill_mesh.h"
#include "terrain/generation/meshes/mesh_serializer.h"
#include "terrain/spline/utils/scene_nodes.h"

namespace Zephrin2d {
namespace {

constexpr auto meshName = "Polygon Mesh";

}  // namespace

DESCRIBE(SplinePolygon, SplineModifierWithCallbacks,
         FIELDS(material, fillType, textureInfo, useTint, tint, orderInLayer, sortinglayerID, colliderSettings,
                controller, meshObject, serializeMeshes, gridSize, useGridMesh, meshSubdivision),
         METHODS(RebuildAll, RefreshMesh, RefreshColliders, ClearAll, SetStartSample));

void SplinePolygon::WhenCreated() {
    textureInfo.ValidateScale();
    SplineModifierWithCallbacks::WhenCreated();
}

void SplinePolygon::WhenEnabled() {
    SplineModifierWithCallbacks::WhenEnabled();
    // A fill that exists already gets its texture and tint again without a new mesh.
    if (meshObject) ApplyTintAndMaterial_Fill(meshObject->Require<MeshRenderer>());
}

void SplinePolygon::SetStartSample() {
    fillType = FillType::TEXTURE;
    material = Platform::Assets::FindResource<Material>("Sprite-Diffuse-Layers");
    RefreshMesh();
}

void SplinePolygon::RebuildAll() {
    RefreshComponents();
    spline->Refresh();
    RefreshMesh();
    RefreshColliders();
}

void SplinePolygon::RefreshMesh() {
    RefreshComponents();
    ClearAll();
    // An open spline has no inside to fill. The clearing comes first, so opening a loop also
    // removes the old fill.
    if (!spline->Loop()) return;
    const FillShape shape{.outline = spline->GetAllStepPoints(),
                          .gridSize = useGridMesh ? gridSize : 0,
                          .meshSubdivision = meshSubdivision};
    MeshRenderer* renderer = CreatePolygonObject(meshName, Owner(), shape, textureInfo);
    if (!renderer) return;

    meshObject = renderer->Owner();
    ApplyTintAndMaterial_Fill(*renderer);
    ApplyOrder(*renderer);
    if (material && serializeMeshes) MeshSerializer::AddMeshSerializer(*renderer, material);
}

void SplinePolygon::RefreshColliders() {
    // Colliders that a collider creator owns are left to it: they are neither built here nor
    // removed by ClearAll.
    if (SplineColliderCreator::OwnsCollidersOf(Owner())) return;
    SplineColliderCreator::CreateColliders(*spline, colliderSettings, Owner().Layer());
}

void SplinePolygon::ClearAll() {
    Scene::DestroyNow(std::exchange(meshObject, {}));
    // The sweep by name catches fills that meshObject does not refer to.
    Utils::DestroyChildNodes(GetTransform(), meshName);
    if (!SplineColliderCreator::OwnsCollidersOf(Owner())) SplineColliderCreator::Clear(Owner());
}

void SplinePolygon::ApplyOrder(Renderer& renderer) const {
    renderer.sortingLayer = sortinglayerID;
    renderer.sortingOrder = orderInLayer;
}

void SplinePolygon::ApplyTintAndMaterial_Fill(Renderer& renderer) const {
    if (!material) return;
    if (!renderer.material) renderer.material = material;
    const bool isTextured = fillType == FillType::TEXTURE && textureInfo.sprite;
    if (isTextured) material->textureOffset = textureInfo.offset;
    // Set on the renderer and not on the material, so polygons that share a material can show
    // different sprites. White lets the tint show as a plain colour.
    renderer.properties.SetTexture("_MainTex"_name, isTextured ? textureInfo.sprite->texture : Texture::White());
    if (!useTint || fillType == FillType::NONE) return;
    for (const Name property : {"_Color"_name, "_TintColor"_name}) renderer.properties.SetColor(property, tint);
}

}  // namespace Zephrin2d
