/*
 * Keeps a path graph of the solid tiles in tilemaps and extends it while the game runs.
 * AddTilemaps queues its list while creatingMap is set; otherwise it runs CreateMap and, outside
 * edit mode, starts ExpandMap. That routine waits for the followers' searches, copies graph into
 * jobPath and then adds what was queued. Searches read jobPath while followers hold nodes of graph
 * itself, so a replaced graph stays in retired until a later rebuild finds that no follower holds
 * a node in it.
 */
#include "ai/pathfinding/pathfinding_rt.h"

#include "ai/pathfinding/graph_builder.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

// Maps a tilemap's own cells to world cells by the floor of its position: placed at (10.5, 0), its
// tile (2, 3) is world cell (12, 3), and the lookup subtracts the shift again. The lambda refers
// to the tilemap, which must outlive the result.
SolidCells TilesOf(const Platform::Tilemap& tilemap) {
    const Vector2 place = tilemap.GetTransform().PositionXY();
    const Vector2Int shift{Maths::FloorToInt(place.x), Maths::FloorToInt(place.y)};
    const Platform::CellBounds own = tilemap.GetCellBounds();
    return {{own.min + shift, own.max + shift},
            [&tilemap, shift](Vector2Int cell) { return tilemap.HasTile(cell - shift); }};
}

}  // namespace

DESCRIBE(PathfindingRT, Blackboard,
         FIELDS(cellSize, maxJump, addExtra, tilemaps, createPaths, cellOffset, layerWorld, map, wall, ladder, bridge,
                ceiling),
         OVERLOAD(AddTilemaps, Ref<Platform::Tilemap>));

void PathfindingRT::OccupiedNodes() { maps.ForEach(&PathfindingRT::SetOccupiedPaths); }

void PathfindingRT::WhenValidated() {
    // Only an empty map is built here, so validation leaves a stored graph as it is.
    if (map.empty()) AddTilemaps(tilemaps);
}

void PathfindingRT::WhenCreated() {
    creatingMap = false;
    // This must come before CreateJobSystem, which fills jobPath from graph and not from map.
    graph = map;
    CreateJobSystem();
}

void PathfindingRT::AddTilemaps(Ref<Platform::Tilemap> tilemap) {
    tempTilemap = {tilemap};
    AddTilemaps(tempTilemap);
}

void PathfindingRT::AddTilemaps(std::vector<Ref<Platform::Tilemap>> list) {
    if (creatingMap) {
        for (const Ref<Platform::Tilemap>& tilemap : list) {
            if (std::ranges::count(queueTempTilemap, tilemap) == 0) queueTempTilemap.push_back(tilemap);
        }
        return;
    }
    layerWorld = LayerMask::Of(Layers::Find("World"));
    cellSize = 1;
    cellOffset = {0.5f, 0.5f};
    CreateMap(list);
    if (!Scene::IsEditMode()) StartRoutine(ExpandMap());
}

// The nodes that followers hold stay as they were; the graph that replaces them starts as a copy.
void PathfindingRT::CreateMap(const std::vector<Ref<Platform::Tilemap>>& list) {
    std::map<Vector2Int, PathNode> built = graph;
    GraphBuild build{built, maxJump, wall, ladder, ceiling, bridge, {}, cellSize};
    std::vector<SolidCells> solids;
    for (const Ref<Platform::Tilemap>& tilemap : list) {
        if (tilemap && layerWorld.Contains(tilemap->Owner().Layer())) solids.push_back(TilesOf(*tilemap));
    }
    BuildGraph(build, solids);
    // A node that only a follower's path still holds is never stood in again, so it must not stay held.
    for (auto& [cell, node] : graph) {
        node.isOccupied = false;
        node.unit = {};
    }
    // Runs before the current graph joins retired, so that one is first examined at the next
    // rebuild.
    FreeRetiredGraphs();
    // Moving a std::map leaves its nodes at their addresses, so what followers point to stays
    // valid.
    retired.push_back(std::exchange(graph, std::move(built)));
    StoreGraph();
}

void PathfindingRT::FreeRetiredGraphs() {
    const auto holdsNodeOf = [this](const Nodes& nodes) {
        // The same cell can have a node in several graphs, so finding the cell is not enough: only
        // the address tells which graph the held node belongs to. A follower's own air node
        // matches none.
        const auto inside = [&nodes](const PathNode* node) {
            if (!node) return false;
            const auto found = nodes.find(node->cell());
            return found != nodes.end() && &found->second == node;
        };
        return std::ranges::any_of(unit, [&](const Ref<TargetPathfindingBase>& follower) {
            return follower &&
                   (inside(follower->currentNode) || inside(follower->nextNode) || inside(follower->futureNode) ||
                    std::ranges::any_of(follower->path, [&](const Ref<PathNode>& node) { return inside(node); }));
        });
    };
    std::erase_if(retired, [&](const Nodes& nodes) { return !holdsNodeOf(nodes); });
}

void PathfindingRT::StoreGraph() { static_cast<Nodes&>(map) = graph; }

void PathfindingRT::CreateJobSystem() {
    creatingMap = true;
    // Every node is copied afresh: one kept from the copy before would lack the jumps that new tiles gave it.
    jobPath = {};
    for (const auto& [cell, node] : graph) {
        jobPath.nodes[cell] = {.x = node.x,
                               .y = node.y,
                               .wall = node.wall,
                               .ladder = node.ladder,
                               .ground = node.ground,
                               .bridge = node.bridge,
                               .ceiling = node.ceiling,
                               .edgeDrop = node.edgeOfCorner,
                               .cell = cell};
        // A cell without neighbours gets no entry, so a reader of links must take a missing cell
        // as having none.
        if (!node.neighbor.empty()) jobPath.links[cell] = node.neighbor;
    }
    // This also lowers the flag that ExpandMap raised, without which its closing AddTilemaps call
    // would queue the same tilemaps again.
    creatingMap = false;
}

Routine PathfindingRT::ExpandMap() {
    // From here AddTilemaps queues, SetOccupiedPaths leaves the marks alone and
    // TargetPathfindingRT holds back its pending requests.
    creatingMap = true;
    // By index, as a follower that wakes meanwhile joins the list.
    for (std::size_t i = 0; i < unit.size(); ++i) {
        while (unit[i] && !unit[i]->JobIsComplete()) co_await NextFrame();
    }
    // Nothing can be scheduled between these completions and the rebuild, as both run now on this thread.
    for (const Ref<TargetPathfindingBase>& follower : unit) {
        // A request made with instant set does not ask CanMakeRequest, so a follower already
        // waited for may have a new search reading jobPath.
        if (follower) follower->CompleteRunningSearch();
    }
    CreateJobSystem();
    if (queueTempTilemap.empty()) co_return;
    tempTilemap.insert(tempTilemap.end(), queueTempTilemap.begin(), queueTempTilemap.end());
    // Emptied before the call below, which starts another ExpandMap; the chain ends with a round
    // in which nothing was queued.
    queueTempTilemap.clear();
    AddTilemaps(tempTilemap);
}

PathNode* PathfindingRT::Node(Vector2Int cell) {
    const auto found = graph.find(cell);
    return found == graph.end() ? nullptr : &found->second;
}

Ref<PathNode> PathfindingRT::PositionFindNode(Vector2 point, const Object& owner, PathNode& placeholder) {
    const Vector2Int cell = GridPosition(point);
    if (PathNode* node = Node(cell)) return {*this, *node};
    placeholder.air = true;
    placeholder.x = cell.x;
    placeholder.y = cell.y;
    // With a cellOffset of (0.5, 0.5), the point (3.7, -0.2) lies in cell (3, -1), and the
    // placeholder goes to (3.5, -0.5).
    placeholder.position = Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) + cellOffset;
    return {owner, placeholder};
}

void PathfindingRT::RegisterFollower(Ref<TargetPathfindingBase> newUnit, bool canBlock) {
    PathMap::RegisterFollower(newUnit);
    // Never switched off here, so one blocking follower is enough to keep the marking on.
    if (canBlock) canOccupy = true;
}

void PathfindingRT::SetOccupiedPaths() {
    if (!canOccupy || creatingMap) return;
    // Marks are made anew on each call, which frees the cells that followers have left. The unit
    // of a node is not cleared, so it counts only while isOccupied is set.
    for (auto& [cell, node] : graph) node.isOccupied = false;
    OccupyFollowersNodes();
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
