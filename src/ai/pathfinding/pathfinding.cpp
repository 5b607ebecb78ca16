/*
 * Bakes an area of a level into a full grid of path nodes, copies that grid into the flat form
 * searches read, and tells which node a point lies in. Baking runs on validation while the grid is
 * empty: colliders become solid cells, BuildGraph links the nodes, and the result is laid out row
 * by row with its links in a separate list. Waking derives jobGrid from both. Lookups, copy and
 * links share the index x + y * linesX, which holds only while grid has one entry for each cell.
 */
#include "ai/pathfinding/pathfinding.h"

#include "ai/pathfinding/graph_builder.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

constexpr float lift = 0.1f;  ///< Of a cell: a point this little under a row's bottom counts as in that row.

/// A point left of or below the grid counts as in the mirrored column or row.
int CellOf(float offset, float cellSize, int lines, float raise = 0) {
    // The cap comes before the conversion to int, so a far-off point cannot overflow it. With 10
    // lines, cells of 1 and no raise, an offset of 12.3 gives 9 and one of -1.5 gives 1.
    const int cell = Maths::FloorToInt(std::min(std::abs(offset / cellSize + raise), static_cast<float>(lines - 1)));
    return Maths::Clamp(cell, 0, std::max(lines - 1, 0));
}

}  // namespace

DESCRIBE(NeighborList, Record, FIELDS(gridX, gridY, neighbor));
DESCRIBE(Pathfinding, Blackboard,
         FIELDS(layerWorld, maxJumpHeight, maxJumpDistance, cellSize, ladder, ceiling, moving, bridge, wall, fall,
                bounds, linesX, linesY, grid, neighbor));

void Pathfinding::OccupiedNodes() { maps.ForEachReverse(&Pathfinding::SetOccupiedPaths); }

void Pathfinding::WhenCreated() {
    bounds.Initialize();
    InitializeJobSystem();
}

void Pathfinding::InitializeJobSystem() {
    // Links are appended below, so a second call without this reset would double them. No search
    // may be reading the copy while it is rebuilt.
    jobGrid = {};
    jobGrid.nodes.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const PathNode& node = grid[i];
        jobGrid.nodes.push_back({.index = static_cast<int>(i),
                                 .x = node.x,
                                 .y = node.y,
                                 .height = node.height,
                                 .air = node.air,
                                 .wall = node.wall,
                                 .block = node.block,
                                 .exact = node.exact,
                                 .ladder = node.ladder,
                                 .moving = node.moving,
                                 .ground = node.ground,
                                 .bridge = node.bridge,
                                 .ceiling = node.ceiling,
                                 .edgeDrop = node.edgeOfCorner,
                                 .leftCorner = node.leftCorner,
                                 .rightCorner = node.rightCorner,
                                 .jumpThroughGround = node.jumpThroughGround});
    }
    for (const NeighborList& links : neighbor) {
        std::vector<int>& from = jobGrid.links[links.gridX + links.gridY * linesX];
        for (const PathNode& to : links.neighbor) from.push_back(to.x + to.y * linesX);
    }
}

PathNode& Pathfinding::PositionToNode(Vector2 position) {
    const Vector2 offset = position - bounds.position;
    const int column = CellOf(offset.x, cellSize, linesX);
    // Only the row is raised: with cells of 1, a point 2.95 above the bottom becomes 3.05 and
    // counts in row 3.
    const int row = CellOf(offset.y, cellSize, linesY, lift);
    return grid.at(static_cast<std::size_t>(column + row * linesX));
}

PathNode& Pathfinding::Node(int x, int y) {
    x = Maths::Clamp(x, 0, linesX - 1);
    y = Maths::Clamp(y, 0, linesY - 1);
    return grid.at(static_cast<std::size_t>(x + y * linesX));
}

void Pathfinding::SetOccupiedPaths() {
    for (PathNode& node : grid) node.isOccupied = false;
    OccupyFollowersNodes();
}

void Pathfinding::WhenValidated() {
    if (grid.empty()) Bake();
}

// The graph is built as a tilemap's is, with the level's colliders as its tiles, and then laid out as a full grid.
void Pathfinding::Bake() {
    bounds.Initialize();
    linesX = std::max(Maths::CeilToInt(bounds.size.x / cellSize), 1);
    linesY = std::max(Maths::CeilToInt(bounds.size.y / cellSize), 1);
    const Vector2 origin = bounds.position;
    const float size = cellSize;
    const LayerMask solidLayers = layerWorld;
    const auto centreOf = [origin, size](Vector2Int cell) {
        return origin + (Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) + Vector2(0.5f, 0.5f)) * size;
    };
    // Each cell is asked about many times, so the answers for the grid and a border round it are kept.
    const Vector2Int first{-1, -2};
    // The border is one column on either side, two rows below and one above, hence linesX + 2 by
    // linesY + 3 answers. Of these, -1 means not asked yet, 0 open and 1 solid.
    const int width = linesX + 2;
    std::vector<signed char> known(static_cast<std::size_t>(width * (linesY + 3)), -1);
    const auto solid = [&](Vector2Int cell) {
        const Vector2Int at = cell - first;
        const bool kept = at.x >= 0 && at.x < width && at.y >= 0 && at.y < linesY + 3;
        signed char* answer = kept ? &known[static_cast<std::size_t>(at.x + at.y * width)] : nullptr;
        if (answer && *answer >= 0) return *answer == 1;
        // The box is nine tenths of a cell, so a collider that only touches the cell's edge from
        // next door does not make it solid.
        const bool found = Physics::OverlapBox(centreOf(cell), Vector2(size, size) * 0.9f, 0,
                                               ContactFilter::WithoutTriggers(solidLayers)) != nullptr;
        if (answer) *answer = found ? 1 : 0;
        return found;
    };

    std::map<Vector2Int, PathNode> graph;
    // The reaches go in as cells: a jump of 4 units with cells of 2 is 2.
    GraphBuild build{
        graph, {maxJumpDistance / cellSize, maxJumpHeight / cellSize}, wall, ladder, ceiling, bridge, origin, cellSize};
    BuildGraph(build, {{{{0, -1}, {linesX, linesY - 1}}, solid}});

    grid.clear();
    neighbor.clear();
    for (int y = 0; y < linesY; ++y) {
        for (int x = 0; x < linesX; ++x) {
            const auto found = graph.find({x, y});
            // A cell the graph lacks still gets a plain node; skipping it would shift the flat
            // index of the cells after it.
            PathNode node = found != graph.end() ? found->second : PathNode();
            node.x = x;
            node.y = y;
            node.position = centreOf({x, y});
            const bool isSolid = solid({x, y});
            int free = 0;
            while (y + free < linesY && !solid({x, y + free})) ++free;
            // The count takes in this cell and the open ones above it up to a solid cell or the
            // grid's top, and is 0 in a solid cell. The height is in world units, cut to a whole
            // number: 3 cells of 0.5 give 1.
            node.height = static_cast<int>(static_cast<float>(free) * cellSize);
            node.air = !isSolid && !node.onGround();
            node.moving = node.moving || std::ranges::count(moving, node.cell()) > 0;
            node.isFall = std::ranges::count(fall, node.cell()) > 0;
            NeighborList links{.gridX = x, .gridY = y};
            for (const Vector2Int cell : std::exchange(node.neighbor, {})) {
                // An outside cell would pass for another in the flat index: with 10 columns, (-1,
                // 2) would become 19, which is (9, 1).
                if (cell.x < 0 || cell.x >= linesX || cell.y < 0 || cell.y >= linesY) continue;
                PathNode& to = links.neighbor.emplace_back();
                to.x = cell.x;
                to.y = cell.y;
                to.position = centreOf(cell);
            }
            if (!links.neighbor.empty()) neighbor.push_back(std::move(links));
            grid.push_back(std::move(node));
        }
    }
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
