/*
 * Measures sprites as they lie on a run, repairs unusable scales and looks up list entries by
 * index. Sizes here leave `scale` out, so callers have to apply it themselves.
 */
#include "terrain/generation/material/material_texture_info.h"

namespace Zephrin2d {

DESCRIBE(MaterialTextureInfo, Record,
         FIELDS(sprite, rotation, stretchType, stretchValue, scale, offset, UseScalarScale));
DESCRIBE(MaterialAssetInfo, Record, FIELDS(sprite, gameObj, scale, offset, rotationAngle, orderInLayer, layer2D));
DESCRIBE(TerrainTextureList, Record, FIELDS(textureOrder, layer, materialInfos, offset));

// Turns (0, 0) into (1, 1) and (-2, 3) into (0.1, 3). A single zero stays, and `DivisibleScale`
// covers that case.
void MaterialTextureInfo::ValidateScale() {
    if (scale == Vector2::zero) scale = Vector2::one;
    if (scale.x < 0) scale.x = 0.1f;
    if (scale.y < 0) scale.y = 0.1f;
}

// Needs a sprite. A wall and a quarter turn each swap the sides, so together they cancel out: an
// unturned 64 by 32 sprite measures (32, 64) on a wall, and a turned one (64, 32).
Vector2 MaterialTextureInfo::GetSpriteRotatedSizeByTerrainType(TerrainType type) const {
    const Vector2 size = sprite->Size();
    return IsSpriteRotated() == IsWall(type) ? size : Vector2(size.y, size.x);
}

std::array<Vector3, 4> MaterialTextureInfo::GetMeshVerticesWithRotation() const {
    const auto [x, y] = GetSpriteRotatedSize() / 2;
    return {{{-x, y, 0}, {x, y, 0}, {-x, -y, 0}, {x, -y, 0}}};
}

Ref<Sprite> TerrainTextureList::GetSpriteAt(int index) const {
    return index >= 0 && index < Count() ? materialInfos[index].sprite : nullptr;
}

MaterialTextureInfo TerrainTextureList::GetMaterialTextureInfoAt(int index) const {
    if (index >= 0 && index < Count()) return materialInfos[index];
    Log::Warning("MaterialTextureList.GetMaterialTextureInfoAt( {} ) : INVALID POS. Count = {}", index, Count());
    return MaterialTextureInfo::Zero();
}

// Later entries move down, so indices taken before this call may no longer fit.
void TerrainTextureList::Purge() {
    std::erase_if(materialInfos, [](const MaterialTextureInfo& info) { return !info.sprite; });
    std::ranges::for_each(materialInfos, &MaterialTextureInfo::ValidateScale);
}

}  // namespace Zephrin2d
