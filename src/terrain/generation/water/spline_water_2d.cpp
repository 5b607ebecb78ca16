/*
 * Keeps a body of water in step with its settings and manages the surfaces along its spline. Each
 * settings block comes from the holder's override or its material, and RefreshCurrentSettings
 * copies the results into the curr fields that the rest reads. An update resolves the settings
 * first, then rebuilds the surfaces, and last passes materials and sorting to the fill and
 * background polygons. Surfaces are objects of their own, held by references that may have become
 * null, so loops over them check first.
 */
#include "terrain/generation/water/spline_water_2d.h"

#include "platform/render/material.h"
#include "terrain/generation/water/spline_water_2d_surface.h"
#include "terrain/spline/utils/images.h"

namespace Zephrin2d {

namespace {

// The pointer leads to the live block, not a copy. An override counts even when there is no
// material.
template <class Block>
const Block* Resolve(const Water2DMaterial* material, Block Water2DMaterial::*shared, bool isOverridden,
                     const Block& own) {
    if (isOverridden) return &own;
    return material ? &(material->*shared) : nullptr;
}

template <class Block>
std::optional<Block> CopyOf(const Block* block) {
    return block ? std::optional(*block) : std::nullopt;
}

}  // namespace

DESCRIBE(SplineWater2D, SplineModifierWithCallbacks,
         FIELDS(surfaces, holder, additiveSortInLayer, polygonFill, polygonBackground, fillCollidersUsedByComposite,
                createExtraColliders, extraCollidersUsedByComposite, simplifyExtraColliderPoints, fluidityPasses,
                updateLineRenderer, useLineRendererGradient, lineRendererGradient, restrictedEdgePointCount, currWaves,
                currRender, currCollisions, currPhysics, fillType, physicsType),
         METHODS(RefreshCurrentSettings, CreateMeshes, SetUpdateLineRenderer, ClearAll, SetWaterMaterial,
                 ApplyOrderToFill, ApplyOrderToMaskedBackground));

void SplineWater2D::WhenCreated() {
    // Outside edit mode nothing is set up here, and the stored values stay as they are.
    if (!Scene::IsEditMode()) return;
    RefreshComponents();
    RefreshCurrentSettings();
    if (useLineRendererGradient && !lineRendererGradient)
        lineRendererGradient = Utils::CreateGradientFromColor(Color::black);
    // This reads currWaves, so the settings have to be resolved beforehand. Without any waves it
    // is 8.
    fluidityPasses = currWaves && currWaves->fastCalculation ? 3 : 8;
    if (surfaces.empty() && currRender) AddNewSurface(false);
    Refresh(true);
}

void SplineWater2D::WhenEditorReset() {
    RefreshComponents();
    surfaces.clear();
    holder = {};
}

void SplineWater2D::OnUpdateCallback() {
    RefreshCurrentSettings();
    CreateMeshes();
    if (!currRender) return;
    if (polygonFill) {
        PhysicsSettings& collider = polygonFill->colliderSettings.polygonCollider;
        // The fill has a collider only for a composite to use, so one flag drives both settings.
        collider.enabled = collider.usedByComposite = fillCollidersUsedByComposite;
        polygonFill->material = currRender->watermaskMaterial;
    }
    if (polygonBackground) polygonBackground->material = currRender->backgroundMaterial;
    // These come last because they also refresh the polygons, which must already have their new
    // material and collider settings.
    ApplyOrderToFill(true);
    ApplyOrderToMaskedBackground(true);
}

void SplineWater2D::ApplyOrderToFill(bool refreshAfter) const {
    if (currRender && polygonFill) ApplyOrder(*polygonFill, currRender->watermaskOrderInLayer, refreshAfter);
}

void SplineWater2D::ApplyOrderToMaskedBackground(bool refreshAfter) const {
    if (currRender && polygonBackground)
        ApplyOrder(*polygonBackground, currRender->backgroundOrderInLayer, refreshAfter);
}

// Needs currRender, which both callers check. An order of 5 with additiveSortInLayer at 10 gives
// 15, so a whole body of water can be moved without touching its material.
void SplineWater2D::ApplyOrder(SplinePolygon& polygon, int order, bool refreshAfter) const {
    polygon.sortinglayerID = currRender->sortingLayer;
    polygon.orderInLayer = order + additiveSortInLayer;
    if (refreshAfter) polygon.Refresh(false);
}

const Water2DMaterial::WaterWavesSettings* SplineWater2D::GetCurrentSurface() const {
    return Resolve(holder.waterMat, &Water2DMaterial::waves, holder.useOverrideWaves, holder.overrideWaves);
}

const Water2DMaterial::WaterRenderSettings* SplineWater2D::GetCurrentRender() const {
    return Resolve(holder.waterMat, &Water2DMaterial::render, holder.useOverrideRender, holder.overrideRender);
}

const Water2DMaterial::WaterCollisionsSettings* SplineWater2D::GetCurrentCollisions() const {
    return Resolve(holder.waterMat, &Water2DMaterial::collisions, holder.useOverrideCollisions,
                   holder.overrideCollisions);
}

const Water2DMaterial::WaterPhysicsSettings* SplineWater2D::GetCurrentPhysics() const {
    return Resolve(holder.waterMat, &Water2DMaterial::physics, holder.useOverridePhysics, holder.overridePhysics);
}

// Later changes to the holder or the material do not reach the curr fields until this runs again.
void SplineWater2D::RefreshCurrentSettings() {
    currWaves = CopyOf(GetCurrentSurface());
    currRender = CopyOf(GetCurrentRender());
    currCollisions = CopyOf(GetCurrentCollisions());
    currPhysics = CopyOf(GetCurrentPhysics());
}

bool SplineWater2D::ContainsEnabledWaterMaterial(const Water2DMaterial& material) const {
    return holder.enabled && holder.waterMat.Get() == &material;
}

std::vector<SplineWater2DSurface*> SplineWater2D::RunningSurfaces() const {
    std::vector<SplineWater2DSurface*> running;
    for (SplineWater2DSurface* surface : surfaces) {
        if (surface && surface->IsActiveAndEnabled()) running.push_back(surface);
    }
    return running;
}

void SplineWater2D::CreateMeshes() {
    if (!IsActiveAndEnabled()) return;
    for (SplineWater2DSurface* surface : RunningSurfaces()) {
        // Set before the build, so the surface can reach its water's settings during it.
        surface->water = this;
        surface->CreateMeshes();
    }
}

void SplineWater2D::ClearAll() {
    // Disabled surfaces are cleared too, unlike in the loops over RunningSurfaces.
    for (SplineWater2DSurface* surface : surfaces) {
        if (surface) surface->ClearAll();
    }
}

void SplineWater2D::SetUpdateLineRenderer(bool value) {
    updateLineRenderer = value;
    for (SplineWater2DSurface* surface : RunningSurfaces()) surface->RefreshLine();
}

int SplineWater2D::GetMaxPointCount() const {
    int most = 0;
    for (const SplineWater2DSurface* surface : RunningSurfaces()) most = std::max(most, surface->GetPointCount());
    return most;
}

// On an open spline of 10 segments, a last surface from 0 to 3 is followed by one from 4 to 7, and
// that by one from 8 to 10, cut short at the end. With no last surface, or one that already
// reaches the last point, the new one covers the whole spline.
SplineWater2DSurface& SplineWater2D::AddNewSurface(bool guessPosition) {
    const int end = spline->SegmentCount();
    const SplineWater2DSurface* last = guessPosition && !surfaces.empty() ? surfaces.back().Get() : nullptr;
    if (!last || last->indexEnd >= spline->LastPointIndex()) return AddSurface(0, end);
    const int from = last->indexEnd + 1;
    // Starting at the end point would leave no length, so the surface begins where the last one
    // stopped: after one ending at 9 of 10, it runs from 9 to 10.
    if (from == end) return AddSurface(last->indexEnd, end);
    return AddSurface(from, std::min(end, from + last->indexEnd - last->indexBegin));
}

SplineWater2DSurface& SplineWater2D::AddSurface(int from, int to) {
    auto& surface = CreateWaterPart(Owner(), "Water Surface").Add<SplineWater2DSurface>();
    // The parent and the range must be set before the meshes are built from them.
    surface.SetParent(*this, from, to);
    surface.CreateMeshes();
    return *surfaces.emplace_back(surface);
}

void SplineWater2D::RemoveSurface(SplineWater2DSurface& surface) {
    // A surface that is not in the list gives an index equal to the list's size, which the other
    // overload ignores.
    RemoveSurface(static_cast<int>(std::ranges::find(surfaces, Ref(surface)) - surfaces.begin()));
}

void SplineWater2D::RemoveSurface(int index) {
    if (index < 0 || index >= CountOf(surfaces)) return;
    // The object is destroyed while its entry still refers to it. An entry that is already null is
    // just removed.
    if (surfaces[index]) Scene::DestroyNow(surfaces[index]->Owner());
    surfaces.erase(surfaces.begin() + index);
}

}  // namespace Zephrin2d
