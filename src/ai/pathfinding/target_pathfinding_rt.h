#pragma once

#include "ai/pathfinding/map_follower.h"
#include "ai/pathfinding/pathfinding_rt.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Follows paths over a tilemap graph.
class TargetPathfindingRT final : public MapFollower<PathfindingRT, PathfindingJobRT, Vector2Int> {
    DESCRIBED(TargetPathfindingRT);

public:
    void DisposeFollower() override;
    void OccupyNode() override;
    /// True once its search, if any, has reported; that search is then completed.
    bool JobIsComplete() override;

private:
    void RegisterWithMap() override;
    Ref<PathNode> FindNode(Vector2 point) override;
    Vector2Int TargetCell(Vector2 target) const override;
    bool CanDeferRequest() const override { return true; }
    bool CanMakeRequest() const override { return map && !map->isCreatingMap(); }
    void Recalculate() override;
    std::vector<Ref<PathNode>> ResultNodes() override;
    PathNode* CurrentGraphNode(PathNode& node) const override;

    /// Where it stands when its cell has no node. Its own, so that no other follower moves it, and never held.
    PathNode air;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
