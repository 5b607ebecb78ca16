/*
 * Names the corner at a joint of a terrain outline and finds the picture for it. One way compares
 * the positions of the three points. The others take the heading of each leg, turn it into a
 * terrain type and pass both types to `GetCornerTypeWithTerrainTypeV3`. The resulting type, with a
 * side, then selects one of eight elements, whose older form is converted on reading.
 */
#include "terrain/generation/material/corners.h"

#include "terrain/spline/architecture/terrain_2d_architecture.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

using enum TerrainType;

CornerType CornerAt(bool isTop, bool isLeft) {
    if (isTop) return isLeft ? CornerType::TopLeft : CornerType::TopRight;
    return isLeft ? CornerType::BottomLeft : CornerType::BottomRight;
}

bool TurnsRight(const CornerPoints& points) { return Utils::GetAngleABC(points[0], points[1], points[2]) > 0; }

// Leg 0 runs from the point before to the joint, and leg 1 from the joint to the point after; any
// other leg would read outside the three points.
float HeadingOfLeg(const CornerPoints& points, int leg) {
    return Utils::GetAngleFromDir(Utils::GetDirFromPoints(points[leg], points[leg + 1]));
}

}  // namespace

DESCRIBE(CornerElement, Record, FIELDS(spr, offset, rotation, isUsingV2, textureInfo));
DESCRIBE(CornerSpritesData, Record,
         FIELDS(cornerDisplayType, morphCorners, restrictCornerCreation, morphCornersAngleMin, morphCornersAngleMax,
                inTopLeft, inTopRight, inBotLeft, inBotRight, exTopLeft, exTopRight, exBotLeft, exBotRight));

// One neighbour is taken to lie along the wall and gives top or bottom; the other lies along the
// flat run and gives left or right. For GROUND with (0,0), (4,0), (4,-3), the joint is above the
// third point and not left of the first, so it is TopRight.
CornerType GetCornerType(const CornerPoints& points, TerrainType currType) {
    if (currType == FILL || currType == NONE) return CornerType::None;
    const Vector3 alongWall = points[IsWall(currType) ? 0 : 2], alongFlat = points[IsWall(currType) ? 2 : 0];
    return CornerAt(points[1].y >= alongWall.y, points[1].x < alongFlat.x);
}

CornerType GetCornerTypeWithTerrainTypeV3(const CornerPoints& points, TerrainType currType, TerrainType nextType,
                                          bool splineIsClockwise, bool isInverted) {
    // True when exactly one of the two runs is ground, so two runs of the same type, or two walls,
    // get no corner. Where ground meets ceiling both flags are true, and ground decides below.
    const bool meetsGround = (currType == GROUND) != (nextType == GROUND);
    const bool meetsCeiling = (currType == CEILING) != (nextType == CEILING);
    if (!meetsGround && !meetsCeiling) return CornerType::None;

    // As on a clockwise island; travelling the other way gives the corner diagonally opposite.
    const bool isTop = TurnsRight(points) == meetsGround;
    const bool isLeft = meetsGround ? nextType == GROUND : currType == CEILING;
    // Clockwise and not inverted, GROUND to RIGHT_WALL with a right turn gives top and not left:
    // TopRight. Inverting it flips both answers, giving BottomLeft.
    const bool isOpposite = splineIsClockwise == isInverted;
    return CornerAt(isTop != isOpposite, isLeft != isOpposite);
}

CornerType GetCornerTypeWithArch(const CornerPoints& points, bool splineIsClockwise, Terrain2DArchitecture& arch) {
    const TerrainType currType = arch.GetTerrainTypeFromAngle(HeadingOfLeg(points, 0));
    const TerrainType nextType = arch.GetTerrainTypeFromAngle(HeadingOfLeg(points, 1));
    return GetCornerTypeWithTerrainTypeV3(points, currType, nextType, splineIsClockwise, arch.IsInverted());
}

// Uses the default angles in place of a terrain's own, and `isInterior` also serves as the
// inverted flag.
CornerType GetCornerTypeWithSplineInfo(const CornerPoints& points, bool splineIsClockwise, bool isInterior) {
    const auto typeOfLeg = [&](int leg) {
        return Terrain2DArchitectureAngles::DefaultAngle().GetTypeFromAngle(HeadingOfLeg(points, leg),
                                                                            TurnsRight(points), isInterior, false);
    };
    return GetCornerTypeWithTerrainTypeV3(points, typeOfLeg(0), typeOfLeg(1), splineIsClockwise, isInterior);
}

MaterialTextureInfo CornerElement::Current() const {
    const bool hasOnlyTextureInfo = textureInfo.sprite && !spr;
    // A record with a sprite only in `textureInfo` is returned whole even without the flag,
    // because the conversion below would replace that sprite with the empty `spr`.
    if (isUsingV2 || hasOnlyTextureInfo) return textureInfo;
    // The first form of a corner knew only its sprite and offset; the rest of the record is kept.
    MaterialTextureInfo upgraded = textureInfo;
    upgraded.sprite = spr;
    upgraded.rotation = RotationMode::NONE;
    upgraded.offset = offset;
    upgraded.scale = Vector2::one;
    return upgraded;
}

const CornerElement* CornerSpritesData::GetCornerElement(CornerType type, CornerSide side) const {
    // None lies past the four entries of each array, so it has to be turned away before the
    // lookup, where `at` would throw.
    if (type == CornerType::None || side == CornerSide::None) return nullptr;
    const std::array interior{&inTopLeft, &inTopRight, &inBotLeft, &inBotRight};
    const std::array exterior{&exTopLeft, &exTopRight, &exBotLeft, &exBotRight};
    return (side == CornerSide::Interior ? interior : exterior).at(static_cast<std::size_t>(type));
}

// With no element the result is a default record, without a sprite but with scale 1, unlike
// `MaterialTextureInfo::Zero()`.
MaterialTextureInfo CornerSpritesData::GetCornerTextureInfo(CornerType type, CornerSide side) const {
    const CornerElement* element = GetCornerElement(type, side);
    return element ? element->Current() : MaterialTextureInfo();
}

// The sign is dropped, so left and right turns count alike, and both limits are included. With 30
// and 150, -90 passes and 20 does not.
bool CornerSpritesData::AllowsAngle(float degrees) const {
    const float size = std::abs(degrees);
    return !restrictCornerCreation || (size >= morphCornersAngleMin && size <= morphCornersAngleMax);
}

}  // namespace Zephrin2d
