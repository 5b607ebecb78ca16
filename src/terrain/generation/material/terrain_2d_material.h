#pragma once

#include "terrain/generation/colliders/spline_collider_settings.h"
#include "terrain/generation/material/corners.h"
#include "terrain/generation/material/sorting_settings.h"

namespace Zephrin2d {

/// How a terrain looks and collides.
class Terrain2DMaterial final : public Asset {
    DESCRIBED(Terrain2DMaterial);

public:
    using CornerType = Zephrin2d::CornerType;
    using CornerSide = Zephrin2d::CornerSide;
    using CornerElement = Zephrin2d::CornerElement;
    using CornerSpritesData = Zephrin2d::CornerSpritesData;
    using SortingSettings = Zephrin2d::SortingSettings;
    enum class FillType { TEXTURE, COLOR, NONE };

    /// All zeros: no sprite, no scale.
    static const MaterialTextureInfo infoEmpty;
    /// The list of `NONE`: one `infoEmpty`, so that a pick from it is quietly blank.
    static const TerrainTextureList textureListEmpty;

    float scale = 1;   ///< Of the edge sprites.
    float offset = 0;  ///< Moves the edge strips outwards.
    TerrainTextureList grounds;
    TerrainTextureList walls;  ///< Right walls, and left ones with `mirrorWallSprites`.
    TerrainTextureList wallsLeft;
    TerrainTextureList ceilings;
    TerrainTextureList fills;  ///< Only the first is used.
    bool useCorners = true;
    bool cornersFollowsPath = false;  ///< Turns corners by the spline's normal, not by their level leg.
    CornerSpritesData cornerSprites;
    SortingSettings sortingSettings;
    bool splitPaths = true;  ///< Strips of different types end square, where they would be mitred.
    Ref<Material> material;
    SplineColliderSettings colliderSettings;
    LayerNumber objectLayer;
    Color colorFill{0.5f, 0.5f, 0.5f};
    FillType fillType = FillType::NONE;
    bool mirrorWallSprites = true;

    const TerrainTextureList& GetMaterialList(TerrainType type) const;
    bool IsMaterialTextureInfoEmpty(TerrainType type) const { return GetMaterialList(type).IsEmpty(); }
    Ref<Sprite> GetSpriteFromTerrainTypeAtIndex(TerrainType type, int index) const {
        return GetMaterialList(type).GetSpriteAt(index);
    }
    /// These two draw from the game's shared generator.
    MaterialTextureInfo GetRandomMaterialTextureInfo(TerrainType type) const;
    Ref<Sprite> GetRandomSpriteFromTerrainType(TerrainType type) const;

    MaterialTextureInfo GetCornerTextureInfo(CornerType type, CornerSide side) const {
        return cornerSprites.GetCornerTextureInfo(type, side);
    }
    Vector2 GetCornerOffset(CornerType type, CornerSide side) const { return GetCornerTextureInfo(type, side).offset; }

    Name GetSortingLayer(TerrainType type) const { return sortingSettings.PlaceOf(type).layer; }
    int GetOrderInLayer(TerrainType type) const { return sortingSettings.PlaceOf(type).order; }
    float GetZDepth(TerrainType type) const { return sortingSettings.PlaceOf(type).z; }

    // The same for every type. Edge strips heed neither: their pieces only ever shrink to fit.
    static MaterialTextureInfo::SpriteStretchType GetStretchType(TerrainType) {
        return MaterialTextureInfo().stretchType;
    }
    static float GetStretchAmount(TerrainType) { return MaterialTextureInfo().stretchValue; }

    TerrainType GetCurrentTerrainType(TerrainType type) const { return Mirrored(type, mirrorWallSprites); }
    /// How far outwards the strips of that type lie, `offset` included.
    float GetOffsetByType(TerrainType type) const { return offset + GetMaterialList(type).offset; }

    bool HasFill() const {
        return fillType == FillType::COLOR || (fillType == FillType::TEXTURE && fills.GetSpriteAt(0));
    }
    /// It would build nothing.
    bool IsEmpty() const;

    void SetDefaultMaterialIfNull();
    void Purge();
    /// Leaves the corners, the sorting, the fill and `mirrorWallSprites`.
    void Reset();

private:
    std::array<TerrainTextureList*, 5> Lists() { return {&grounds, &walls, &wallsLeft, &ceilings, &fills}; }
};

}  // namespace Zephrin2d
