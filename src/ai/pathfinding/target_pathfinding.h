#pragma once

#include "ai/pathfinding/pathfinding.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// Follows paths over a baked grid.
class TargetPathfinding final : public TargetPathfindingBase {
    DESCRIBED(TargetPathfinding);

public:
    Ref<Pathfinding> map;

    float cellSize() const override { return map ? map->cellSize : 1; }
    Vector2 cellYOffset() const override { return map ? map->cellYOffset() : Vector2(0, 0.5f); }
    void DisposeFollower() override;
    void OccupyNode() override;

private:
    bool HasMap() const override { return static_cast<bool>(map); }
    void RegisterWithMap() override;
    Ref<PathNode> FindNode(Vector2 point) override;
    Vector2Int TargetCell(Vector2 target) const override;
    bool CanDeferRequest() const override { return map && !map->jobGrid.nodes.empty(); }
    void Recalculate() override;
    bool ResultWritten() const override { return pathReference.written; }
    std::vector<Ref<PathNode>> ResultNodes() override;

    PathfindingJob calculateJob;
    PathResult<int> pathReference;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
