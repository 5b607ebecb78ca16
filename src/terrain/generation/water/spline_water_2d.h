#pragma once

#include "terrain/generation/shapes/spline_polygon.h"
#include "terrain/generation/water/water_2d_material.h"

namespace Zephrin2d {

class SplineWater2DSurface;

/// Water whose surface is the spline on its object. It has waves, and splashes and carries rigid bodies; characters
/// swim only in the platformer's own `Water`. A bake gives a body without surfaces one along its whole spline.
class SplineWater2D final : public SplineModifierWithCallbacks {
    DESCRIBED(SplineWater2D);

public:
    enum class FillType { None, Polygon };
    enum class PhysicsType { Manual, Integrated, Effector2D };

    static inline Ref<Water2DMaterial> lastUsedMaterial;

    std::vector<Ref<SplineWater2DSurface>> surfaces;
    Water2DMaterial::WaterMaterialHolder holder;
    int additiveSortInLayer = 0;
    Ref<SplinePolygon> polygonFill;        ///< Masks the water's inside.
    Ref<SplinePolygon> polygonBackground;  ///< Shows through the mask.
    bool fillCollidersUsedByComposite = false;
    bool createExtraColliders = false;  ///< One trigger around each surface's whole column.
    bool extraCollidersUsedByComposite = false;
    int simplifyExtraColliderPoints = 0;  ///< It takes only every so many nodes.
    int fluidityPasses = 8;
    bool updateLineRenderer = false;  ///< Draws a line along the waves.
    bool useLineRendererGradient = false;
    std::optional<Gradient> lineRendererGradient;
    int restrictedEdgePointCount = 5;    ///< Nodes at each end that can be calmed; a build lowers it to fit.
    FillType fillType = FillType::None;  ///< Both stored for level tools.
    PhysicsType physicsType = PhysicsType::Integrated;

    /// The holder's blocks as they were when last resolved. Empty without a material or an override.
    std::optional<Water2DMaterial::WaterWavesSettings> currWaves;
    std::optional<Water2DMaterial::WaterRenderSettings> currRender;
    std::optional<Water2DMaterial::WaterCollisionsSettings> currCollisions;
    std::optional<Water2DMaterial::WaterPhysicsSettings> currPhysics;

    // The holder's override if it uses one, or else its material's block; null without either.
    const Water2DMaterial::WaterWavesSettings* GetCurrentSurface() const;
    const Water2DMaterial::WaterRenderSettings* GetCurrentRender() const;
    const Water2DMaterial::WaterCollisionsSettings* GetCurrentCollisions() const;
    const Water2DMaterial::WaterPhysicsSettings* GetCurrentPhysics() const;
    void RefreshCurrentSettings();
    void SetWaterMaterial(Ref<Water2DMaterial> material) { lastUsedMaterial = holder.waterMat = material; }
    bool ContainsEnabledWaterMaterial(const Water2DMaterial& material) const;

    void CreateMeshes();
    void ClearAll();
    void SetUpdateLineRenderer(bool value);
    int GetMaxPointCount() const;
    void ApplyOrderToFill(bool refreshAfter) const;
    void ApplyOrderToMaskedBackground(bool refreshAfter) const;

    /// Over the whole spline; or, when guessing, after the last surface and as long as that.
    SplineWater2DSurface& AddNewSurface(bool guessPosition);
    /// Between two control points.
    SplineWater2DSurface& AddSurface(int from, int to);
    void RemoveSurface(SplineWater2DSurface& surface);
    /// An index outside the list is ignored.
    void RemoveSurface(int index);

private:
    void WhenCreated() override;
    void WhenEditorReset() override;
    void OnUpdateCallback() override;

    std::vector<SplineWater2DSurface*> RunningSurfaces() const;
    void ApplyOrder(SplinePolygon& polygon, int order, bool refreshAfter) const;
};

}  // namespace Zephrin2d
