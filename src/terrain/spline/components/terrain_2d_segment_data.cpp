#include "terrain/spline/components/terrain_2d_segment_data.h"

namespace Zephrin2d {

DESCRIBE(Terrain2DSegmentData, Record, FIELDS(changeTerrainType, overrideTerrainType, randomizer, createdObjects));

void Terrain2DSegmentData::Clear() {
    for (const Ref<SceneObject>& object : std::exchange(createdObjects, {})) Scene::DestroyNow(object);
}

void Terrain2DSegmentData::Reset() {
    Clear();
    *this = {};
}

}  // namespace Zephrin2d
