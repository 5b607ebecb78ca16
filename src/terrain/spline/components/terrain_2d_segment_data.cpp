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

void EraseSegmentOfPoint(std::vector<Terrain2DSegmentData>& segments, int pointIndex) {
    if (segments.empty() || pointIndex > CountOf(segments)) return;
    // The last point of an open spline takes the segment before it along.
    const auto segment = segments.begin() + std::min(pointIndex, CountOf(segments) - 1);
    segment->Clear();
    segments.erase(segment);
}

}  // namespace Zephrin2d
