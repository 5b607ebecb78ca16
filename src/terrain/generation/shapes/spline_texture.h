#pragma once

#include "terrain/generation/material/material_texture_info.h"
#include "terrain/generation/meshes/strip.h"
#include "terrain/spline/components/spline_modifier_with_callbacks.h"

namespace Zephrin2d {

/// Lays one sprite along a spline as a ribbon, with an optional sprite or template at each end.
class SplineTexture final : public SplineModifierWithCallbacks {
    DESCRIBED(SplineTexture);

public:
    /// SIMPLE gives the end assets the ribbon's scale.
    enum class ControlMode { SIMPLE, ADVANCED };
    /// The side of the sprite that runs along the spline.
    enum class OrientationMode { HORIZONTAL, VERTICAL };

    float scale = 1;
    MaterialTextureInfo textureBase;
    MaterialAssetInfo assetBegin;
    MaterialAssetInfo assetEnd;
    Color tint = Color::white;
    bool useTint = false;
    Ref<Material> material;  ///< Without one a bent ribbon is plain white.
    int additionalOrderInLayer = 0;
    Name sortingLayerIDBegin, sortingLayerIDSpline, sortingLayerIDEnd;
    int orderInLayerBegin = 1, orderInLayerSpline = 0, orderInLayerEnd = 1;
    float offsetUnits = 0;     ///< Moves the ribbon to the left of the spline.
    float relativeOffset = 0;  ///< The same in its own thickness.
    bool useObjectLayer = true;
    ControlMode controlMode = ControlMode::SIMPLE;
    OrientationMode orientation = OrientationMode::HORIZONTAL;
    bool serializeMeshes = false;

    /// Takes the package's sprite material and lays the ribbon.
    void SetStartSample();
    void ClearAll();
    /// The same as ClearAll: the meshes go with their pieces.
    void ClearAllButMesh() { ClearAll(); }
    void SetScaleByControls();
    /// Replaces the ribbon.
    void CreateBase();
    /// Replaces the sprites or templates at the ends.
    void AddEndObjects();

private:
    void OnUpdateCallback() override;

    SceneObject& CreateSpriteBase();
    SceneObject& CreateMeshBase();
    float PieceWidth(float spriteWidth) const;
    std::vector<StripSample> SamplePiece(float start, float width) const;
    void CreateMeshBase_Partial(SceneObject& parent, const MaterialTextureInfo& texture, float start, float width);
    float WideningAt(int stepIndex, float spriteHeight) const;

    SceneObject* AddAssetAtT(const MaterialAssetInfo& asset, float t, const std::string& name, Name layer, int order);
    SpriteRenderer& CreateSprite(const std::string& name, Ref<Sprite> sprite, Name layer, int order);
    void ApplyOrder(Renderer& renderer, Name layer, int order) const;
    void GiveOwnMaterial(Renderer& renderer) const;

    Ref<SceneObject> meshObject;
    Ref<SceneObject> createdObjectBegin;
    Ref<SceneObject> createdObjectEnd;
};

}  // namespace Zephrin2d
