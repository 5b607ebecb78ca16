#pragma once

#include "ai/pathfinding/pathfinding_job.h"
#include "ai/pathfinding/target_pathfinding_base.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// What a follower of a baked grid and one of a tilemap graph share: the map, its cells, and the one search it runs
/// at a time, whose result names nodes by `Key`.
template <class Map, class Job, class Key>
class MapFollower : public TargetPathfindingBase {
public:
    Ref<Map> map;

    float cellSize() const override { return map ? map->cellSize : 1; }
    Vector2 cellYOffset() const override { return map ? map->cellYOffset() : Vector2(0, 0.5f); }

protected:
    bool HasMap() const override { return static_cast<bool>(map); }
    bool ResultWritten() const override { return pathReference.written; }

    Job calculateJob;
    PathResult<Key> pathReference;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
