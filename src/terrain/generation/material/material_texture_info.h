#pragma once

#include "platform/render/sprite.h"
#include "terrain/generation/material/texture_rotation.h"

namespace Zephrin2d {

/// A sprite, and how it is laid.
struct MaterialTextureInfo {
    DESCRIBED(MaterialTextureInfo);

    using RotationMode = Zephrin2d::RotationMode;
    enum class SpriteStretchType { ADAPTATIVE, CONTINUOUS };

    Ref<Sprite> sprite;
    RotationMode rotation = RotationMode::NONE;
    SpriteStretchType stretchType = SpriteStretchType::ADAPTATIVE;
    float stretchValue = 0.5f;  ///< The part of a sprite left over beyond which one more is squeezed in.
    Vector2 scale = Vector2::one;
    Vector2 offset;
    bool UseScalarScale = true;

    /// Every field zero, false or empty, as a record never set up holds.
    static MaterialTextureInfo Zero() { return {.stretchValue = 0, .scale = {}, .UseScalarScale = false}; }
    void Reset() { *this = {.UseScalarScale = UseScalarScale}; }
    void ValidateScale();
    /// `scale`, with 1 for a zero.
    Vector2 DivisibleScale() const { return {scale.x != 0 ? scale.x : 1, scale.y != 0 ? scale.y : 1}; }

    /// It has a sprite that covers some area.
    bool IsUsable() const { return sprite && sprite->Size().x > 0 && sprite->Size().y > 0; }
    bool IsSpriteRotated() const { return IsQuarterTurned(rotation); }
    Vector2 GetSpriteRotatedSize() const { return GetSpriteRotatedSizeByTerrainType(TerrainType::GROUND); }
    float GetSpriteRotatedWidth() const { return GetSpriteRotatedSize().x; }
    float GetSpriteRotatedHeight() const { return GetSpriteRotatedSize().y; }
    /// Along a run of that type, and across it.
    Vector2 GetSpriteRotatedSizeByTerrainType(TerrainType type) const;
    /// The top row and then the bottom one, around the origin.
    std::array<Vector3, 4> GetMeshVerticesWithRotation() const;
};

/// A sprite or a template to place on a spline.
struct MaterialAssetInfo {
    DESCRIBED(MaterialAssetInfo);

    Ref<Sprite> sprite;
    Ref<SceneObject> gameObj;
    Vector3 scale = Vector3::one;
    Vector3 offset;  ///< In its own size.
    float rotationAngle = 0;
    int orderInLayer = 0;
    Name layer2D;
};

/// The sprites of one terrain type.
struct TerrainTextureList {
    DESCRIBED(TerrainTextureList);

    enum class TextureOrder { RANDOM, SORT_RESTART_ON_EACH_SEGMENT, SORT };

    TextureOrder textureOrder = TextureOrder::RANDOM;
    int layer = 0;
    std::vector<MaterialTextureInfo> materialInfos;
    float offset = 0;  ///< Moves this type's strips outwards.

    int Count() const { return CountOf(materialInfos); }
    /// Entries that show nothing do not count.
    bool IsEmpty() const { return std::ranges::none_of(materialInfos, &MaterialTextureInfo::IsUsable); }
    /// Empty for an index out of range.
    Ref<Sprite> GetSpriteAt(int index) const;
    /// A warning and `Zero()` for an index out of range.
    MaterialTextureInfo GetMaterialTextureInfoAt(int index) const;

    void AddMaterialTextureInfo(const MaterialTextureInfo& info) { materialInfos.push_back(info); }
    void ResetValues() { *this = {.layer = layer, .offset = offset}; }
    /// Drops the entries without a sprite, and validates the others.
    void Purge();
};

}  // namespace Zephrin2d
