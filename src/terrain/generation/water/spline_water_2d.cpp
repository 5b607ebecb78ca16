#include "terrain/generation/water/spline_water_2d.h"

#include "platform/render/material.h"
#include "terrain/generation/water/spline_water_2d_surface.h"
#include "terrain/spline/utils/images.h"

namespace Zephrin2d {

DESCRIBE(SplineWater2D, SplineModifierWithCallbacks,
         FIELDS(surfaces, holder, additiveSortInLayer, polygonFill, polygonBackground, fillCollidersUsedByComposite,
                createExtraColliders, extraCollidersUsedByComposite, simplifyExtraColliderPoints, fluidityPasses,
                updateLineRenderer, useLineRendererGradient, lineRendererGradient, restrictedEdgePointCount, currWaves,
                currRender, currCollisions, currPhysics, fillType, physicsType),
         METHODS(RefreshCurrentSettings, CreateMeshes, SetUpdateLineRenderer));

void SplineWater2D::WhenCreated() {
    if (!Scene::IsEditMode()) return;
    RefreshComponents();
    RefreshCurrentSettings();
    if (useLineRendererGradient && !lineRendererGradient)
        lineRendererGradient = Utils::CreateGradientFromColor(Color::black);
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
        collider.enabled = collider.usedByComposite = fillCollidersUsedByComposite;
        Style(*polygonFill, currRender->watermaskMaterial, currRender->watermaskOrderInLayer);
    }
    if (polygonBackground)
        Style(*polygonBackground, currRender->backgroundMaterial, currRender->backgroundOrderInLayer);
}

void SplineWater2D::Style(SplinePolygon& polygon, Ref<Material> material, int order) const {
    polygon.material = material;
    polygon.sortinglayerID = currRender->sortingLayer;
    polygon.orderInLayer = order + additiveSortInLayer;
    polygon.Refresh(false);
}

void SplineWater2D::RefreshCurrentSettings() {
    const auto resolve = [this]<class Block>(bool isOverridden, const Block& own, Block Water2DMaterial::*shared) {
        if (isOverridden) return std::optional(own);
        return holder.waterMat ? std::optional((*holder.waterMat).*shared) : std::nullopt;
    };
    currWaves = resolve(holder.useOverrideWaves, holder.overrideWaves, &Water2DMaterial::waves);
    currRender = resolve(holder.useOverrideRender, holder.overrideRender, &Water2DMaterial::render);
    currCollisions = resolve(holder.useOverrideCollisions, holder.overrideCollisions, &Water2DMaterial::collisions);
    currPhysics = resolve(holder.useOverridePhysics, holder.overridePhysics, &Water2DMaterial::physics);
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
        surface->water = this;
        surface->CreateMeshes();
    }
}

void SplineWater2D::ClearAll() {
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

SplineWater2DSurface& SplineWater2D::AddNewSurface(bool guessPosition) {
    const int end = spline->SegmentCount();
    const SplineWater2DSurface* last = guessPosition && !surfaces.empty() ? surfaces.back().Get() : nullptr;
    if (!last || last->indexEnd >= spline->LastPointIndex()) return AddSurface(0, end);
    const int from = last->indexEnd + 1;
    if (from == end) return AddSurface(last->indexEnd, end);
    return AddSurface(from, std::min(end, from + last->indexEnd - last->indexBegin));
}

SplineWater2DSurface& SplineWater2D::AddSurface(int from, int to) {
    auto& surface = CreateWaterPart(Owner(), "Water Surface").Add<SplineWater2DSurface>();
    surface.SetParent(*this, from, to);
    surface.CreateMeshes();
    return *surfaces.emplace_back(surface);
}

void SplineWater2D::RemoveSurface(SplineWater2DSurface& surface) {
    if (std::erase(surfaces, Ref(surface)) > 0) Scene::DestroyNow(surface.Owner());
}

}  // namespace Zephrin2d
