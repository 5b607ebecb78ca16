#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

namespace AI::BlackboardData {
class TargetPathfindingBase;
}

/// One cell of a path graph, y upwards. A follower's reference point stands at `position`.
class PathNode {
    DESCRIBED(PathNode);

public:
    int x = 0;
    int y = 0;
    int height = 0;  ///< Free height above the cell, in world units.
    Vector2 position;
    bool air = false;   ///< Nothing to stand on.
    bool wall = false;  ///< A wall beside it can be climbed from here.
    bool exact = false;
    bool block = false;
    bool ladder = false;
    bool moving = false;  ///< On the track of a moving platform.
    bool ground = false;  ///< Free, with solid ground under it.
    bool bridge = false;
    bool isFall = false;
    bool ceiling = false;  ///< A follower can hang from the ceiling above it.
    bool isOccupied = false;
    bool leftCorner = false;  ///< The standing cell at the left end of a ledge.
    bool rightCorner = false;
    bool edgeOfCorner = false;  ///< The free cell just past a ledge's end, where a follower steps off.
    bool jumpThroughGround = false;
    bool nextToWall = false;                              ///< The ledge end is closed by a solid cell.
    bool wallLeft = false;                                ///< The climbable wall is on its left.
    std::vector<Vector2Int> neighbor;                     ///< Cells linked from this one.
    Ref<AI::BlackboardData::TargetPathfindingBase> unit;  ///< Whoever occupies it this frame.

    Vector2Int cell() const { return {x, y}; }
    /// A follower can be on it.
    bool path() const { return ground || jumpThroughGround || ladder || wall || moving || ceiling || bridge; }
    bool onGround() const { return ground || jumpThroughGround; }

    bool Same(const PathNode* other) const { return other && Same(other->x, other->y); }
    bool Same(int otherX, int otherY) const { return x == otherX && y == otherY; }
    bool SameX(const PathNode& other) const { return x == other.x; }
    bool SameY(const PathNode& other) const { return y == other.y; }
    bool Above(const PathNode& other) const { return other.y < y; }
    bool Below(const PathNode& other) const { return y < other.y; }
    /// Equal columns count as +1.
    int DirectionX(const PathNode& other) const { return x - other.x < 0 ? -1 : 1; }
    float DistanceX(Vector2 point) const { return std::abs(position.x - point.x); }
    float DistanceX(const PathNode& node) const { return DistanceX(node.position); }
    float DistanceY(Vector2 point) const { return std::abs(position.y - point.y); }
    float DistanceY(const PathNode& node) const { return DistanceY(node.position); }
    bool NextToX(const PathNode& node) const { return y == node.y && std::abs(x - node.x) < 2; }
    bool NextToY(const PathNode& node) const { return x == node.x && std::abs(y - node.y) < 2; }
    bool NextToGridX(const PathNode& node) const { return std::abs(x - node.x) < 2; }

    /// Links the child from this node, and this node from the child too if asked; never twice.
    void AddNeighbor(PathNode& child, bool addToBoth);
};

/// What a search reads of a node.
struct PathNodeStruct {
    int index = 0;  ///< In the flat grid.
    int x = 0;
    int y = 0;
    int height = 0;
    bool air = false;
    bool wall = false;
    bool block = false;
    bool exact = false;
    bool ladder = false;
    bool moving = false;
    bool ground = false;
    bool bridge = false;
    bool ceiling = false;
    bool edgeDrop = false;  ///< The node's `edgeOfCorner`.
    bool leftCorner = false;
    bool rightCorner = false;
    bool jumpThroughGround = false;
    Vector2Int cell;

    bool Path() const { return ground || jumpThroughGround || ladder || wall || moving || ceiling || bridge; }
};

/// The cost record of one node in a search.
struct NodeCost {
    int gCost = 0;
    int hCost = 0;
    int parent = 0;  ///< Flat index, in a grid search.
    Vector2Int parentV2;

    NodeCost() = default;
    NodeCost(int g, int h, int parentIndex) : gCost(g), hCost(h), parent(parentIndex) {}
    NodeCost(int g, int h, Vector2Int parentCell) : gCost(g), hCost(h), parentV2(parentCell) {}
    int fCost() const { return gCost + hCost; }
};

}  // namespace Corvane::TaldorEngine
