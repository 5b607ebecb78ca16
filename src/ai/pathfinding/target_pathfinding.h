/*
 * Declares the follower that searches a Pathfinding grid by integer index, filling in the steps
 * that the base class calls.
 */
#pragma once

#include "ai/pathfinding/map_follower.h"
#include "ai/pathfinding/pathfinding.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Follows paths over a baked grid.
class TargetPathfinding final : public MapFollower<Pathfinding, PathfindingJob, int> {
    DESCRIBED(TargetPathfinding);

public:
    void DisposeFollower() override;
    void OccupyNode() override;

private:
    void RegisterWithMap() override;
    Ref<PathNode> FindNode(Vector2 point) override;
    Vector2Int TargetCell(Vector2 target) const override;
    // While the grid has no nodes, CalculatePath drops a delayed request instead of leaving it
    // pending.
    bool CanDeferRequest() const override { return map && !map->jobGrid.nodes.empty(); }
    void Recalculate() override;
    std::vector<Ref<PathNode>> ResultNodes() override;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
