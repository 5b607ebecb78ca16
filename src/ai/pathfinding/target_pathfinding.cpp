/*
 * Searches a baked grid for its follower and turns the indices of the result back into nodes.
 * Recalculate fills a job that reads the map's jobGrid and writes pathReference; ResultNodes reads
 * that once the search is collected. Without a map, FindNode gives null and Recalculate schedules
 * nothing.
 */
#include "ai/pathfinding/target_pathfinding.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

DESCRIBE(TargetPathfinding, TargetPathfindingBase, FIELDS(map));

void TargetPathfinding::RegisterWithMap() {
    if (map) map->RegisterFollower(this);
}

Ref<PathNode> TargetPathfinding::FindNode(Vector2 point) {
    if (!map || map->grid.empty()) return nullptr;
    return map->Hold(map->PositionToNode(point));
}

Vector2Int TargetPathfinding::TargetCell(Vector2 target) const {
    if (!map || map->grid.empty()) return {};
    return map->PositionToNode(target + map->cellYOffset()).cell();
}

void TargetPathfinding::Recalculate() {
    if (!map || !currentNode || !targetRef || map->jobGrid.nodes.empty()) return;
    const Vector2 point = targetRef->GetTarget(0);
    const PathNode& node = map->PositionToNode(point + map->cellYOffset());
    if (targetRef->hasNoTargets) return;
    targetX = node.x;
    targetY = node.y;

    CompleteRunningSearch();
    // Cells lie row by row: with linesX at 20, cell (3, 2) has index 3 + 2 * 20 = 43.
    const auto flat = [this](int x, int y) {
        return map->jobGrid.nodes.at(static_cast<std::size_t>(x + y * map->linesX));
    };
    calculateJob = {.grid = &map->jobGrid,
                    .start = flat(currentNode->x, currentNode->y),
                    .characterSizeY = size.y,
                    .linesX = map->linesX,
                    .linesY = map->linesY,
                    .result = &pathReference,
                    .target = flat(targetX, targetY)};
    // The search before must be complete by now, as it has the same pathReference for its result.
    pathReference.written = false;
    jobHandle.Schedule([job = calculateJob]() mutable { job.Execute(); });
}

std::vector<Ref<PathNode>> TargetPathfinding::ResultNodes() {
    std::vector<Ref<PathNode>> nodes;
    for (const int index : pathReference.path)
        nodes.push_back(map->Hold(map->grid.at(static_cast<std::size_t>(index))));
    return nodes;
}

// The job points into this follower and its map, so it must end before either goes.
void TargetPathfinding::DisposeFollower() { jobHandle.Collect(); }

void TargetPathfinding::OccupyNode() {
    if (!blockUnits() || !followingSafeNode() || !currentNode || currentNode->isOccupied) return;
    currentNode->unit = this;
    currentNode->isOccupied = true;
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
