#pragma once

#include "terrain/spline/utils/seed_randomizer.h"

namespace Zephrin2d {

/// What a terrain or a decorator keeps for one segment of its spline.
struct Terrain2DSegmentData {
    DESCRIBED(Terrain2DSegmentData);

    bool changeTerrainType = false;
    TerrainType overrideTerrainType = TerrainType::NONE;
    SeedRandomizer randomizer{0};
    std::vector<Ref<SceneObject>> createdObjects;  ///< Generated for this segment, and destroyed by Clear.

    void AddToCreatedObjects(SceneObject& object) { createdObjects.emplace_back(object); }
    void Clear();
    void Reset();
};

/// Clears and drops the record of the segment that went with a removed control point.
void EraseSegmentOfPoint(std::vector<Terrain2DSegmentData>& segments, int pointIndex);

}  // namespace Zephrin2d
