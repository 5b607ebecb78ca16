/*
 * Checks two pure steps of terrain generation without building a scene: how a strip's texture
 * coordinates fall on its sprite for a rotation mode, and which corner sprite fits where two
 * terrain types meet. Both tests walk a table of cases and call the generator directly, with a
 * trace that tells which row failed.
 */
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "terrain/generation/material/corners.h"
#include "terrain/generation/meshes/strip.h"
#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {
namespace {

using testing::ElementsAreArray, testing::IsEmpty;

TEST(StripUvs, EachModeLaysTheSpriteOverItsOwnRectangle) {
    // The right half of the texture, across its middle: x 0.5 to 1, y 0.25 to 0.75.
    const Ref<Sprite> sprite = Sprite::Create(Texture::Create(256, 128), {128, 32, 128, 64});
    using enum RotationMode;
    // Read NONE as the base case: the outer row lies on the top edge at y 0.75 and the inner row
    // on the bottom at 0.25. With LEFT the outer row runs down the right edge instead, from (1,
    // 0.75) to (1, 0.25).
    const struct {
        RotationMode mode;
        std::array<Vector2, 4> uvs;  // Outer row at 0 and 1, then the inner row.
    } cases[] = {
        {NONE, {{{0.5f, 0.75f}, {1, 0.75f}, {0.5f, 0.25f}, {1, 0.25f}}}},
        {LEFT, {{{1, 0.75f}, {1, 0.25f}, {0.5f, 0.75f}, {0.5f, 0.25f}}}},
        {RIGHT, {{{0.5f, 0.25f}, {0.5f, 0.75f}, {1, 0.25f}, {1, 0.75f}}}},
        {_180, {{{1, 0.25f}, {0.5f, 0.25f}, {1, 0.75f}, {0.5f, 0.75f}}}},
        {FLIP_180, {{{0.5f, 0.25f}, {1, 0.25f}, {0.5f, 0.75f}, {1, 0.75f}}}},
        {FLIP_HORIZONTAL, {{{1, 0.75f}, {0.5f, 0.75f}, {1, 0.25f}, {0.5f, 0.25f}}}},
        {FLIP_LEFT, {{{0.5f, 0.75f}, {0.5f, 0.25f}, {1, 0.75f}, {1, 0.25f}}}},
        {FLIP_RIGHT, {{{1, 0.25f}, {1, 0.75f}, {0.5f, 0.25f}, {0.5f, 0.75f}}}},
    };
    for (const auto& [mode, uvs] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_THAT(SplineMeshCreator::GetMeshUVsFromPointsAndUV01(std::array{0.f, 1.f}, *sprite, mode),
                    ElementsAreArray(uvs));
        // A piece that overshoots its sprite stays inside the rectangle.
        EXPECT_THAT(SplineMeshCreator::GetMeshUVsFromPointsAndUV01(std::array{-0.5f, 1.5f}, *sprite, mode),
                    ElementsAreArray(uvs));
    }
    // No points give no coordinates, rather than a row of defaults.
    EXPECT_THAT(SplineMeshCreator::GetMeshUVsFromPointsAndUV01({}, *sprite, NONE), IsEmpty());
}

TEST(TerrainCorners, TheTypesThatMeetAndTheTurnPickTheCorner) {
    using enum TerrainType;
    using enum CornerType;
    // The two bends are mirror images: both go right by one, then one turns up and the other down.
    const CornerPoints bend{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};
    const CornerPoints otherBend{{{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}};
    // The sign of the angle is asked of GetAngleABC, so the table does not depend on which way
    // that function counts as positive.
    const bool bendIsPositive = Utils::GetAngleABC(bend[0], bend[1], bend[2]) > 0;
    // If both bends had the same sign, the two columns of the table would be tested with one kind
    // of turn.
    ASSERT_NE(bendIsPositive, Utils::GetAngleABC(otherBend[0], otherBend[1], otherBend[2]) > 0);
    const CornerPoints& positive = bendIsPositive ? bend : otherBend;
    const CornerPoints& negative = bendIsPositive ? otherBend : bend;

    const struct {
        TerrainType type, nextType;
        CornerType whenPositive, otherwise;
    } cases[] = {
        {LEFT_WALL, GROUND, TopLeft, BottomLeft},     {GROUND, RIGHT_WALL, TopRight, BottomRight},
        {RIGHT_WALL, CEILING, BottomRight, TopRight}, {CEILING, LEFT_WALL, BottomLeft, TopLeft},
        {GROUND, CEILING, TopRight, BottomRight},     {CEILING, GROUND, TopLeft, BottomLeft},
        {LEFT_WALL, RIGHT_WALL, None, None},          {GROUND, GROUND, None, None},
    };
    // The diagonally opposite corner when the spline's winding matches the inversion.
    const auto opposite = [](CornerType type) { return type == None ? None : static_cast<CornerType>(3 - int(type)); };
    for (const auto& [type, nextType, whenPositive, otherwise] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(type), NameOf(nextType)));
        // The fourth argument decides between the table and its diagonal. When it differs from
        // isInverted the table holds as written, so a positive turn from LEFT_WALL to GROUND gives
        // TopLeft; when they are equal the same turn gives 3 - TopLeft. A None stays None either
        // way.
        for (const bool isInverted : {false, true}) {
            EXPECT_EQ(GetCornerTypeWithTerrainTypeV3(positive, type, nextType, !isInverted, isInverted), whenPositive);
            EXPECT_EQ(GetCornerTypeWithTerrainTypeV3(negative, type, nextType, !isInverted, isInverted), otherwise);
            EXPECT_EQ(GetCornerTypeWithTerrainTypeV3(positive, type, nextType, isInverted, isInverted),
                      opposite(whenPositive));
            EXPECT_EQ(GetCornerTypeWithTerrainTypeV3(negative, type, nextType, isInverted, isInverted),
                      opposite(otherwise));
        }
    }
}

}  // namespace
}  // namespace Zephrin2d
