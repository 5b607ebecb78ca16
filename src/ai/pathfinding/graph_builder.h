#pragma once

#include <functional>
#include <map>

#include "ai/pathfinding/path_node.h"
#include "platform/tiles/tilemap.h"

namespace Corvane::TaldorEngine {

/// Solid cells over a rectangle of the graph's cells, as a tilemap or the level's colliders give them.
struct SolidCells {
    Platform::CellBounds bounds;
    std::function<bool(Vector2Int)> hasTile;

    bool HasTile(Vector2Int cell) const { return hasTile(cell); }
};

/// A path graph being built from solid cells and the cells a designer marked. The steps below run in their order
/// over it: standing cells and ledge ends first, then ladders, ceilings, bridges, walls, drops and jumps.
struct GraphBuild {
    std::map<Vector2Int, PathNode>& map;
    Vector2 maxJump;  ///< In cells: sideways reach, which also sets how deep a drop may be, and upward reach.
    const std::vector<Vector2Int>& wall;
    const std::vector<Vector2Int>& ladder;
    const std::vector<Vector2Int>& ceiling;
    const std::vector<Vector2Int>& bridge;
    Vector2 origin;  ///< Where cell (0, 0) begins.
    float cellSize = 1;

    /// The node in the cell, made there if there is none.
    PathNode& NodeAt(Vector2Int cell);
    /// Replaces whatever node the cell held.
    PathNode& NewNodeAt(Vector2Int cell);
    PathNode* Find(Vector2Int cell);
    static bool IsStanding(const PathNode* node) { return node && node->ground; }
};

struct CreateRTNodes {
    static void Execute(GraphBuild& build, const std::vector<SolidCells>& tilemaps);
    static void CreateNodes(GraphBuild& build, const SolidCells& tiles);
};

struct AddRTLadder {
    static void Execute(GraphBuild& build);
};

struct AddRTCeiling {
    static void Execute(GraphBuild& build);
};

struct AddRTBridge {
    static void Execute(GraphBuild& build);
};

struct AddRTWall {
    static void Execute(GraphBuild& build);
};

struct AddRTDrop {
    static void Execute(GraphBuild& build);
};

struct ConnectJumpNodes {
    static void Execute(GraphBuild& build);
};

/// Every step, in order.
void BuildGraph(GraphBuild& build, const std::vector<SolidCells>& tilemaps);

}  // namespace Corvane::TaldorEngine
