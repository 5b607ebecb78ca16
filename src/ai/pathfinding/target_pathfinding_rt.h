#pragma once

#include "ai/pathfinding/pathfinding_rt.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Follows paths over a tilemap graph.
class TargetPathfindingRT final : public TargetPathfindingBase {
    DESCRIBED(TargetPathfindingRT);

public:
    Ref<PathfindingRT> map;

    float cellSize() const override { return map ? map->cellSize : 1; }
    Vector2 cellYOffset() const override { return map ? map->cellYOffset() : Vector2(0, 0.5f); }
    void DisposeFollower() override;
    void OccupyNode() override;
    /// True once its search, if any, has reported; that search is then completed.
    bool JobIsComplete() override;

private:
    bool HasMap() const override { return static_cast<bool>(map); }
    void RegisterWithMap() override;
    Ref<PathNode> FindNode(Vector2 point) override;
    Vector2Int TargetCell(Vector2 target) const override;
    bool CanDeferRequest() const override { return true; }
    bool CanMakeRequest() const override { return map && !map->isCreatingMap(); }
    void Recalculate() override;
    bool ResultWritten() const override { return pathReference.written; }
    std::vector<Ref<PathNode>> ResultNodes() override;
    PathNode* CurrentGraphNode(PathNode& node) const override;

    PathfindingJobRT calculateJob;
    PathResult<Vector2Int> pathReference;
    /// Where it stands when its cell has no node. Its own, so that no other follower moves it, and never held.
    PathNode air;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
