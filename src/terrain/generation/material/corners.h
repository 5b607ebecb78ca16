#pragma once

#include "terrain/generation/material/material_texture_info.h"

namespace Zephrin2d {

class Terrain2DArchitecture;

enum class CornerType { TopLeft, TopRight, BottomLeft, BottomRight, None };
enum class CornerSide { Interior, Exterior, None };

constexpr bool IsTop(CornerType type) { return type == CornerType::TopLeft || type == CornerType::TopRight; }
constexpr bool IsLeft(CornerType type) { return type == CornerType::TopLeft || type == CornerType::BottomLeft; }

/// The point before a joint, the joint, and the point after it.
using CornerPoints = std::array<Vector3, 3>;

/// From where the points lie.
CornerType GetCornerType(const CornerPoints& points, TerrainType currType);
/// From the types that meet, and which way the line turns.
CornerType GetCornerTypeWithTerrainTypeV3(const CornerPoints& points, TerrainType currType, TerrainType nextType,
                                          bool splineIsClockwise, bool isInverted);
CornerType GetCornerTypeWithArch(const CornerPoints& points, bool splineIsClockwise, Terrain2DArchitecture& arch);
CornerType GetCornerTypeWithSplineInfo(const CornerPoints& points, bool splineIsClockwise, bool isInterior);

/// One corner's picture: either `spr` and `offset`, or a whole `textureInfo`.
struct CornerElement {
    DESCRIBED(CornerElement);

    Ref<Sprite> spr;
    Vector2 offset;
    int rotation = 0;  ///< Older files have it; it is not used.
    bool isUsingV2 = false;
    MaterialTextureInfo textureInfo;

    MaterialTextureInfo Current() const;
};

struct CornerSpritesData {
    DESCRIBED(CornerSpritesData);

    enum class CornerDisplayType { MESH, SPRITE };

    CornerDisplayType cornerDisplayType = CornerDisplayType::SPRITE;
    bool morphCorners = true;             ///< Bends a corner along both strips that it joins.
    bool restrictCornerCreation = false;  ///< Only joints between the two angles get corners.
    float morphCornersAngleMin = 30;
    float morphCornersAngleMax = 150;
    CornerElement inTopLeft, inTopRight, inBotLeft, inBotRight;
    CornerElement exTopLeft, exTopRight, exBotLeft, exBotRight;

    /// Null for None.
    const CornerElement* GetCornerElement(CornerType type, CornerSide side) const;
    MaterialTextureInfo GetCornerTextureInfo(CornerType type, CornerSide side) const;
    bool AllowsAngle(float degrees) const;
};

}  // namespace Zephrin2d
