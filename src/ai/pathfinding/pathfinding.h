#pragma once

#include "ai/pathfinding/path_map.h"
#include "ai/pathfinding/pathfinding_job.h"
#include "ai/pathfinding/target_pathfinding_base.h"
#include "core/maths/simple_bounds.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// The nodes linked from one cell of a baked grid, by jumps and drops.
struct NeighborList {
    DESCRIBED(NeighborList);

    int gridX = -1;
    int gridY = -1;
    std::vector<PathNode> neighbor;  ///< Only their cells count.
};

/// A rectangle of path nodes over one area of a level, which a bake builds from the level's colliders and the cells
/// a designer marks. The game never changes its graph; each frame it notes which nodes its followers stand in.
class Pathfinding final : public PathMap<Pathfinding, TargetPathfindingBase> {
    DESCRIBED(Pathfinding);

public:
    // What the bake builds from. Reaches are in world units.
    LayerMask layerWorld;
    float maxJumpHeight = 4;
    float maxJumpDistance = 4;
    std::vector<Vector2Int> ladder, ceiling, moving, bridge, wall, fall;
    SimpleBounds bounds;  ///< Its position is the bottom left corner of cell (0, 0).

    // What the bake builds.
    int linesX = 0;
    int linesY = 0;
    std::vector<PathNode> grid;  ///< Row by row from the bottom: cell (x, y) at x + y * linesX.
    std::vector<NeighborList> neighbor;

    /// The flat copy that searches read, made as the map wakes.
    PathGridCopy jobGrid;

    /// For all baked maps; the world calls it each frame before anyone moves.
    static void OccupiedNodes();

    void InitializeJobSystem();
    /// The node whose cell holds the point. A point left of or below the grid counts as in the mirrored column or row,
    /// one right of or above it as in the last.
    PathNode& PositionToNode(Vector2 position);
    PathNode& Node(int x, int y);
    Ref<PathNode> Hold(PathNode& node) const { return {*this, node}; }
    bool Contains(Vector2 position) const override { return bounds.Contains(position); }
    void SetOccupiedPaths();

private:
    void WhenValidated() override;
    void WhenCreated() override;

    void Bake();
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
