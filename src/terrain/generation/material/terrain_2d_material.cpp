/*
 * Maps a terrain type to its list of sprites, picks from that list at random, and fills, purges or
 * resets the asset's data. Both random getters go through `GetMaterialList`, so a type without a
 * list of its own ends at the shared empty one.
 */
#include "terrain/generation/material/terrain_2d_material.h"

#include "platform/render/material.h"
#include "terrain/spline/zephrin_2d_settings.h"

namespace Zephrin2d {

DESCRIBE(Terrain2DMaterial, Asset,
         FIELDS(scale, offset, grounds, walls, wallsLeft, ceilings, fills, useCorners, cornersFollowsPath,
                cornerSprites, sortingSettings, splitPaths, material, colliderSettings, objectLayer, colorFill,
                fillType, mirrorWallSprites),
         METHODS(Purge, Reset, SetDefaultMaterialIfNull));

const MaterialTextureInfo Terrain2DMaterial::infoEmpty = MaterialTextureInfo::Zero();
// Must stay below `infoEmpty`, which it copies while statics are set up in order. Its single entry
// makes index 0 valid, so reading it logs no warning.
const TerrainTextureList Terrain2DMaterial::textureListEmpty{.materialInfos = {infoEmpty}};

const TerrainTextureList& Terrain2DMaterial::GetMaterialList(TerrainType type) const {
    switch (type) {
        case TerrainType::GROUND: return grounds;
        case TerrainType::LEFT_WALL: return wallsLeft;
        case TerrainType::RIGHT_WALL: return walls;
        case TerrainType::CEILING: return ceilings;
        case TerrainType::FILL: return fills;
        default: return textureListEmpty;
    }
}

// An empty list has no valid index, so this logs a warning and returns the zero record;
// `GetRandomSpriteFromTerrainType` returns null quietly.
MaterialTextureInfo Terrain2DMaterial::GetRandomMaterialTextureInfo(TerrainType type) const {
    const TerrainTextureList& list = GetMaterialList(type);
    return list.GetMaterialTextureInfoAt(Random::Range(0, list.Count()));
}

Ref<Sprite> Terrain2DMaterial::GetRandomSpriteFromTerrainType(TerrainType type) const {
    return GetSpriteFromTerrainTypeAtIndex(type, Random::Range(0, GetMaterialList(type).Count()));
}

bool Terrain2DMaterial::IsEmpty() const {
    if (!grounds.IsEmpty() || !walls.IsEmpty() || !wallsLeft.IsEmpty() || !ceilings.IsEmpty()) return false;
    // Fill sprites matter only for a TEXTURE fill. Any other fill except NONE counts as content,
    // even when all lists are empty.
    return fillType == FillType::NONE || (fillType == FillType::TEXTURE && fills.IsEmpty());
}

void Terrain2DMaterial::SetDefaultMaterialIfNull() {
    if (material) return;
    Material* preferred = Zephrin2DSettings::GetOrCreateSettings().terrain2d_defaultMat;
    // The preferred material is copied instead of shared, so this asset gets one of its own.
    material = preferred ? Platform::CopyAsset(*preferred, *this) : NewAsset<Material>(*this);
}

void Terrain2DMaterial::Purge() { std::ranges::for_each(Lists(), &TerrainTextureList::Purge); }

// Clears each list's layer and offset too, which `ResetValues` would keep. Corner sprites, sorting
// and fill settings stay, and `material` remains null until `SetDefaultMaterialIfNull` runs.
void Terrain2DMaterial::Reset() {
    for (TerrainTextureList* list : Lists()) *list = {};
    material = nullptr;
    objectLayer = {};
    scale = 1;
    offset = 0;
    colliderSettings = {};
    splitPaths = useCorners = true;
}

}  // namespace Zephrin2d
