#pragma once

#include <map>

#include "ai/pathfinding/path_node.h"

namespace Corvane::TaldorEngine {

/// What a search writes for its follower: the path from its end back to the start. A search that reaches no node
/// where a path may end leaves it unwritten, and the follower keeps the path it has.
template <class Key>
struct PathResult {
    std::vector<Key> path;
    bool written = false;
};

/// A baked grid as its searches read it: the nodes by flat index, x + y * linesX, and the links between them.
struct PathGridCopy {
    std::vector<PathNodeStruct> nodes;
    std::map<int, std::vector<int>> links;  ///< Jumps and drops, in the order they were baked.
};

/// A tilemap graph as its searches read it, by cell.
struct PathGraphCopy {
    std::map<Vector2Int, PathNodeStruct> nodes;
    std::map<Vector2Int, std::vector<Vector2Int>> links;
};

/// One path request over a baked grid, as flat indices. It runs on a worker thread, reads the grid and writes only
/// `result`.
///
/// Of the open nodes it takes the earliest whose f cost is no higher and h cost strictly lower than all before it,
/// and takes nodes out of the open list by moving its last entry into their place; both decide which of the equally
/// dear routes a follower takes.
struct PathfindingJob {
    const PathGridCopy* grid = nullptr;
    PathNodeStruct start;
    float characterSizeY = 0;
    int linesX = 0;
    int linesY = 0;
    PathResult<int>* result = nullptr;
    PathNodeStruct target;

    void Execute();
    /// A target in the air is moved down onto a path node up to 5 cells below it.
    void CheckTarget();
    static int GetDistance(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }
};

/// One path request over a tilemap graph; `result` holds cells.
struct PathfindingJobRT {
    const PathGraphCopy* graph = nullptr;
    int startGridX = 0;
    int startGridY = 0;
    int endGridX = 0;
    int endGridY = 0;
    PathResult<Vector2Int>* result = nullptr;
    PathNodeStruct start;
    PathNodeStruct target;

    void Execute();
    /// The first node of the graph in the cell or the 25 below it.
    bool CheckTarget(int x, int y, PathNodeStruct& found) const;
};

}  // namespace Corvane::TaldorEngine
