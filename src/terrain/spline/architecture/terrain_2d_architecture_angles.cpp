/*
 * Turns a heading into a terrain type in three stages: the plain type by slope, a flip for the
 * side that is solid, and then the optional replacement.
 */
#include "terrain/spline/architecture/terrain_2d_architecture_angles.h"

namespace Zephrin2d {

using enum TerrainType;

DESCRIBE(Terrain2DArchitectureAngles, Asset,
         FIELDS(maxGroundAngle, maxCeilingAngle, replaceSegments, replaceGroundWith, replaceWallsWith,
                replaceLeftWallsWith, replaceCeilingWith),
         METHODS(ResetValues, SaveCurrentAsDefaultAngle));

Terrain2DArchitectureAngles& Terrain2DArchitectureAngles::DefaultAngle() {
    // Made on first use and kept until SaveCurrentAsDefaultAngle puts another in its place.
    if (!instance) instance = NewAsset<Terrain2DArchitectureAngles>();
    return *instance;
}

void Terrain2DArchitectureAngles::ResetValues() {
    // Copying from a fresh object would also reset this switch, so it is put back afterwards.
    const bool replaces = replaceSegments;
    Platform::CopyFields(*this, Terrain2DArchitectureAngles(), {});
    replaceSegments = replaces;
}

TerrainType Terrain2DArchitectureAngles::GetTypeFromAngle(float degree, bool isClockwise, bool inverted,
                                                          bool manualFlip) const {
    TerrainType type = UnflippedType(degree);
    // Two reversals cancel out: a clockwise outline that is also inverted keeps its plain type.
    if (isClockwise ^ inverted ^ manualFlip) type = Flipped(type);
    return replaceSegments ? GetReplacedType(type) : type;
}

TerrainType Terrain2DArchitectureAngles::UnflippedType(float degree) const {
    // With a ground angle of 65 the spread is 25: -30 is ground, -20 a right wall and -160 a left
    // wall. Positive headings use the ceiling angle, where 46 gives 44, so 30 is still a right
    // wall.
    const float wallSpread = 90 - (degree > 0 ? maxCeilingAngle : maxGroundAngle);
    if (std::abs(degree) < wallSpread) return RIGHT_WALL;
    if (std::abs(degree) > 180 - wallSpread) return LEFT_WALL;
    return degree > 0 ? CEILING : GROUND;
}

// Looks up the type after the flip, and a replacement is not replaced again.
TerrainType Terrain2DArchitectureAngles::GetReplacedType(TerrainType type) const {
    switch (type) {
        case GROUND: return replaceGroundWith;
        case LEFT_WALL: return replaceLeftWallsWith;
        case RIGHT_WALL: return replaceWallsWith;
        case CEILING: return replaceCeilingWith;
        default: return NONE;
    }
}

}  // namespace Zephrin2d
