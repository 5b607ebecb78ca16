#include "ai/pathfinding/target_pathfinding_rt.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(TargetPathfindingRT, TargetPathfindingBase, FIELDS(map));

void TargetPathfindingRT::RegisterWithMap() {
    if (map) map->RegisterFollower(this, blockUnits());
}

Ref<PathNode> TargetPathfindingRT::FindNode(Vector2 point) {
    if (!map) return nullptr;
    return map->PositionFindNode(point, *this, air);
}

Vector2Int TargetPathfindingRT::TargetCell(Vector2 target) const {
    return PathfindingRT::GridPosition(target + cellYOffset());
}

void TargetPathfindingRT::Recalculate() {
    if (!map || !currentNode || !targetRef) return;
    const Vector2 point = targetRef->GetTarget(0);
    if (targetRef->hasNoTargets) return;
    const Vector2Int start = PathfindingRT::GridPosition(currentNode->position);
    const Vector2Int end = PathfindingRT::GridPosition(point + map->cellYOffset());

    CompleteRunningSearch();
    calculateJob = {.graph = &map->jobPath,
                    .startGridX = start.x,
                    .startGridY = start.y,
                    .endGridX = end.x,
                    .endGridY = end.y,
                    .result = &pathReference};
    pathReference.written = false;
    jobHandle.Schedule([job = calculateJob]() mutable { job.Execute(); });
}

std::vector<Ref<PathNode>> TargetPathfindingRT::ResultNodes() {
    std::vector<Ref<PathNode>> nodes;
    for (const Vector2Int cell : pathReference.path) {
        // A rebuild since the search may have taken the cell away.
        if (PathNode* node = map->Node(cell)) nodes.push_back(Ref<PathNode>(*map, *node));
    }
    return nodes;
}

bool TargetPathfindingRT::JobIsComplete() {
    if (waitForPath() && !jobHandle.Reported()) return false;
    CompleteRunningSearch();
    return true;
}

void TargetPathfindingRT::DisposeFollower() { jobHandle.Collect(); }

// Until its next step after a rebuild it still stands in a node of the graph before, so it holds the cell in the
// graph as it is now, which is where the others look. Its air node lies where the graph has none and is never held.
void TargetPathfindingRT::OccupyNode() {
    if (!blockUnits() || !followingSafeNode() || !currentNode) return;
    PathNode* node = CurrentGraphNode(*currentNode);
    if (!node || node->isOccupied) return;
    node->unit = this;
    node->isOccupied = true;
}

PathNode* TargetPathfindingRT::CurrentGraphNode(PathNode& node) const { return map ? map->Node(node.cell()) : nullptr; }

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
