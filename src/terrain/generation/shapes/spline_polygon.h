#pragma once

#include "terrain/generation/material/terrain_2d_material.h"
#include "terrain/spline/components/spline_modifier_with_callbacks.h"

namespace Zephrin2d {

/// Fills a closed spline with a colour or a texture, and gives it colliders.
class SplinePolygon final : public SplineModifierWithCallbacks {
    DESCRIBED(SplinePolygon);

public:
    using FillType = Terrain2DMaterial::FillType;

    Ref<Material> material;  ///< Without one the fill is plain white.
    FillType fillType = FillType::COLOR;
    MaterialTextureInfo textureInfo;  ///< Its offset is written to the material, which others may share.
    bool useTint = false;
    Color tint{0, 1, 1};
    int orderInLayer = 0;
    Name sortinglayerID;
    SplineColliderSettings colliderSettings;
    Ref<SceneObject> controller;  ///< Stored for whatever manages this polygon.
    bool serializeMeshes = false;
    float gridSize = 2;
    bool useGridMesh = false;
    int meshSubdivision = 1;

    Ref<SceneObject> GetMeshObject() const { return meshObject; }
    void SetStartSample();

    void RebuildAll();
    void RefreshMesh();
    void RefreshColliders();
    void ClearAll();
    void ApplyOrder(Renderer& renderer) const;

private:
    void OnUpdateCallback() override { RebuildAll(); }
    void WhenCreated() override;
    void WhenEnabled() override;

    void ApplyTintAndMaterial_Fill(Renderer& renderer) const;

    Ref<SceneObject> meshObject;
};

}  // namespace Zephrin2d
