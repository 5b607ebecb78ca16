#pragma once

#include <map>
#include <type_traits>

#include "ai/pathfinding/path_map.h"
#include "ai/pathfinding/pathfinding_job.h"
#include "ai/pathfinding/target_pathfinding_base.h"
#include "core/utility/serializable_dictionary.h"
#include "platform/tiles/tilemap.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {

/// How the designer marks cells.
enum class AddExtras { None, Ladder, Wall, Ceiling, Bridge };

/// Path nodes by cell, stored as a list of cells and a list of their nodes.
using DictionaryMap = SerializableDictionary<Vector2Int, PathNode>;

/// A path graph built from the solid tiles of tilemaps, one node a cell, and from the cells a designer marks as
/// ladders, walls, ceilings and bridges. A bake builds it; in the game it grows as tilemaps are added.
class PathfindingRT final : public PathMap<PathfindingRT, TargetPathfindingBase> {
    DESCRIBED(PathfindingRT);

public:
    Vector2 maxJump{4, 4};  ///< In cells: sideways reach, which also sets how deep a drop may be, and upward reach.
    AddExtras addExtra = AddExtras::None;
    std::vector<Ref<Platform::Tilemap>> tilemaps;  ///< What the bake builds from.
    bool createPaths = false;                      ///< Only for those who write levels: it changes nothing in the game.
    Vector2 cellOffset;
    LayerMask layerWorld;  ///< Only tilemaps on these layers are solid.
    DictionaryMap map;     ///< The baked graph.
    std::vector<Vector2Int> wall, ladder, bridge, ceiling;
    std::vector<Ref<Platform::Tilemap>> queueTempTilemap;  ///< Added while a rebuild ran.
    std::vector<Ref<Platform::Tilemap>> tempTilemap;

    /// What searches read, as of the last rebuild.
    PathGraphCopy jobPath;

    /// For all tilemap graphs; the world calls it each frame, after the baked maps.
    static void OccupiedNodes();

    /// Builds the tilemap into the graph, or queues it while a rebuild runs.
    void AddTilemaps(Ref<Platform::Tilemap> tilemap);
    void AddTilemaps(std::vector<Ref<Platform::Tilemap>> list);
    void CreateMap(const std::vector<Ref<Platform::Tilemap>>& list);
    void CreateJobSystem();

    PathNode* Node(Vector2Int cell);
    bool Contains(int x, int y) const { return graph.contains({x, y}); }
    PathNode* PositionToNode(Vector2 point) { return Node(GridPosition(point)); }
    /// The node of the point's cell, or else `placeholder`, moved to that cell.
    Ref<PathNode> PositionFindNode(Vector2 point, const Object& owner, PathNode& placeholder);
    static Vector2Int GridPosition(Vector2 point) { return {Maths::FloorToInt(point.x), Maths::FloorToInt(point.y)}; }
    /// A follower that holds the cell it stands in lets the graph note which cells are held.
    void RegisterFollower(Ref<TargetPathfindingBase> newUnit, bool canBlock);
    const std::map<Vector2Int, PathNode>& Graph() const { return graph; }
    /// Graphs that rebuilds replaced and that a follower may still stand or walk in.
    std::size_t RetiredGraphs() const { return retired.size(); }

    bool unitsCanOccupy() const { return canOccupy; }
    bool isCreatingMap() const { return creatingMap; }
    void SetOccupiedPaths();

private:
    void WhenValidated() override;
    void WhenCreated() override;

    /// Completes every search before the copies they read are rebuilt.
    Routine ExpandMap();
    void StoreGraph();
    /// Lets go of the replaced graphs in which no follower holds a node.
    void FreeRetiredGraphs();

    using Nodes = std::map<Vector2Int, PathNode>;
    // A held node stays where it is as `retired` grows or shrinks only because the vector moves its graphs, never
    // copies.
    static_assert(std::is_nothrow_move_constructible_v<Nodes>);

    Nodes graph;
    /// Graphs that a rebuild replaced: followers may still hold their nodes. Each goes at a later rebuild, once none
    /// of them does.
    std::vector<Nodes> retired;
    bool canOccupy = false;
    bool creatingMap = false;
};

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
