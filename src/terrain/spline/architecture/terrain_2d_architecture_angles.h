#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

/// The slopes at which ground and ceiling turn into wall.
class Terrain2DArchitectureAngles final : public Asset {
    DESCRIBED(Terrain2DArchitectureAngles);

public:
    /// Degrees, for stretches that run to the left: the ground of an anticlockwise outline.
    float maxGroundAngle = 65;
    /// Degrees, for stretches that run to the right. That includes the ground of a clockwise outline.
    float maxCeilingAngle = 46;

    bool replaceSegments = false;
    TerrainType replaceGroundWith = TerrainType::GROUND;
    TerrainType replaceWallsWith = TerrainType::RIGHT_WALL;
    TerrainType replaceLeftWallsWith = TerrainType::LEFT_WALL;
    TerrainType replaceCeilingWith = TerrainType::CEILING;

    /// What a classifier without settings of its own uses.
    static Terrain2DArchitectureAngles& DefaultAngle();
    void SaveCurrentAsDefaultAngle() { instance = this; }
    void ResetValues();

    /// `degree` is as Utils::GetAngleFromDir gives it.
    TerrainType GetTypeFromAngle(float degree, bool isClockwise, bool inverted, bool manualFlip) const;
    /// No slope is classed by a single wall.
    TerrainType GetTypeFromAngle_OneWall(float, bool, bool, bool) const { return TerrainType::NONE; }
    TerrainType GetReplacedType(TerrainType type) const;

private:
    TerrainType UnflippedType(float degree) const;

    static inline Ref<Terrain2DArchitectureAngles> instance;
};

}  // namespace Zephrin2d
