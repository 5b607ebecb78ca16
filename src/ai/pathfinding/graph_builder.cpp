/*
 * Turns solid cells and marked cells into a map of path nodes that name their neighbours by cell.
 * CreateRTNodes makes the standing, wall and ledge-edge nodes; the later steps add flags and links
 * to what they find there, making nodes only for marked ladders, ceilings and bridges. The order
 * matters, since NewNodeAt wipes a cell's flags and links, and the drop step reads the ladder,
 * wall and bridge flags set before it. Pointers to nodes may be held throughout, as a std::map
 * doesn't move its elements when others are added.
 */
#include "ai/pathfinding/graph_builder.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr int climbReach = 20;  ///< How far below a ladder or a wall its foot may stand.

bool Holds(const std::vector<Vector2Int>& cells, Vector2Int cell) { return std::ranges::count(cells, cell) > 0; }

/// Links the node to the first standing node under it, at most `depth` cells down.
void LinkToFloor(GraphBuild& build, PathNode& node, int depth) {
    for (int row = node.y - 1; row >= node.y - depth; --row) {
        PathNode* below = build.Find({node.x, row});
        if (!GraphBuild::IsStanding(below)) continue;
        node.AddNeighbor(*below, true);
        return;
    }
}

/// Links the node to the first node of the same kind to its right within reach, unless a standing node comes first.
void LinkAlongRow(GraphBuild& build, PathNode& node, bool PathNode::*kind) {
    // Looking right is enough: the link goes both ways, and a node further left finds this one in
    // its own turn. A reach of 4.5 from column 2 ends at column 6.
    for (int column = node.x + 1; column <= node.x + build.maxJump.x; ++column) {
        PathNode* other = build.Find({column, node.y});
        if (GraphBuild::IsStanding(other)) return;
        if (other && other->*kind) {
            node.AddNeighbor(*other, true);
            return;
        }
    }
}

struct Corner {
    bool isCorner = false;
    bool nextToWall = false;
};

Corner IsCorner(GraphBuild& build, const SolidCells& tiles, Vector2Int cell, int side) {
    const Vector2Int sideCell{cell.x + side, cell.y};
    if (tiles.HasTile(sideCell)) return {true, true};
    if (tiles.HasTile({sideCell.x, sideCell.y - 1})) return {};
    // Only an empty cell gets an edge node, because NewNodeAt would wipe a standing or wall node
    // that is already there.
    if (!build.Find(sideCell)) build.NewNodeAt(sideCell).edgeOfCorner = true;
    return {true, false};
}

bool FacesAcrossGap(const PathNode& a, const PathNode& b) {
    // Only the lower or level end passes as `a`, for instance a right corner at (3,2) facing a
    // left corner at (6,4). The caller tries both orders and links both ways, so no pair is lost.
    if (a.leftCorner && b.rightCorner && b.x < a.x && b.y >= a.y) return true;
    return a.rightCorner && b.leftCorner && a.x < b.x && b.y >= a.y;
}

bool BlockedByWall(const PathNode& a, const PathNode& b) {
    // A wall closing the ledge at (3,2) on the right fills (4,2). Column 4 may still be reached,
    // as the top of that wall, but nothing from column 5 on.
    return (a.leftCorner && a.nextToWall && b.x < a.x - 1) || (a.rightCorner && a.nextToWall && b.x > a.x + 1);
}

void LinkDrop(GraphBuild& build, PathNode& corner, int side) {
    const int edgeX = corner.x + side;
    const PathNode* edge = build.Find({edgeX, corner.y});
    // A ladder in the edge cell has cleared `edgeOfCorner`, so there is no drop beside it.
    if (!edge || !edge->edgeOfCorner) return;
    const auto depth = static_cast<int>(3 * build.maxJump.x);
    for (int row = corner.y; row >= corner.y - depth; --row) {
        const PathNode* below = build.Find({edgeX, row});
        if (below && (below->ladder || below->wall)) return;
    }
    for (int row = corner.y + 1; row >= corner.y - depth + 1; --row) {
        PathNode* landing = build.Find({edgeX, row});
        if (!landing || !(landing->ground || landing->bridge)) continue;
        corner.AddNeighbor(*landing, false);
        // The drop itself is one way. With a sideways reach of 4, a landing 3 rows down gets a
        // link back up, and one 6 rows down doesn't.
        if (corner.y - row <= build.maxJump.x) landing->AddNeighbor(corner, false);
        return;
    }
}

}  // namespace

PathNode* GraphBuild::Find(Vector2Int cell) {
    const auto found = map.find(cell);
    return found == map.end() ? nullptr : &found->second;
}

PathNode& GraphBuild::NewNodeAt(Vector2Int cell) {
    // Assigning a blank node resets flags and links but keeps the element's address, so pointers
    // to it stay valid.
    PathNode& node = map[cell] = PathNode();
    node.x = cell.x;
    node.y = cell.y;
    // The position is the cell's centre: cell (2,0) with cells of 2 and origin (0,0) gives (5,1).
    node.position =
        origin + (Vector2(static_cast<float>(cell.x), static_cast<float>(cell.y)) + Vector2(0.5f, 0.5f)) * cellSize;
    return node;
}

PathNode& GraphBuild::NodeAt(Vector2Int cell) {
    PathNode* found = Find(cell);
    return found ? *found : NewNodeAt(cell);
}

void CreateRTNodes::Execute(GraphBuild& build, const std::vector<SolidCells>& tilemaps) {
    for (const SolidCells& tiles : tilemaps) CreateNodes(build, tiles);
}

void CreateRTNodes::CreateNodes(GraphBuild& build, const SolidCells& tiles) {
    // Rows go upwards, since a tile makes the standing node of the row above it. That node is
    // there before its own row is scanned, so a wall mark is added to it; the other way round
    // NewNodeAt would wipe the mark.
    for (int y = tiles.bounds.min.y; y < tiles.bounds.max.y; ++y) {
        for (int x = tiles.bounds.min.x; x < tiles.bounds.max.x; ++x) {
            const Vector2Int cell{x, y};
            if (!tiles.HasTile(cell)) {
                if (!Holds(build.wall, cell)) continue;
                PathNode& node = build.NodeAt(cell);
                node.wall = true;
                node.wallLeft = tiles.HasTile({x - 1, y});
                continue;
            }
            const Vector2Int above{x, y + 1};
            if (tiles.HasTile(above)) continue;
            PathNode& node = build.NewNodeAt(above);
            node.ground = true;
            // With corners on both sides, `nextToWall` tells of the right one.
            if (const Corner left = IsCorner(build, tiles, above, -1); left.isCorner) {
                node.leftCorner = true;
                node.nextToWall = left.nextToWall;
            }
            if (const Corner right = IsCorner(build, tiles, above, 1); right.isCorner) {
                node.rightCorner = true;
                node.nextToWall = right.nextToWall;
            }
        }
    }
}

void AddRTLadder::Execute(GraphBuild& build) {
    for (const Vector2Int cell : build.ladder) {
        PathNode& node = build.NodeAt(cell);
        node.ladder = true;
        node.edgeOfCorner = false;
    }
    // A second pass, because LinkAlongRow looks for ladder flags further right, which the first
    // pass must have set. It also ensures that Find succeeds here.
    for (const Vector2Int cell : build.ladder) {
        PathNode& node = *build.Find(cell);
        LinkAlongRow(build, node, &PathNode::ladder);
        if (!node.ground && !Holds(build.ladder, {cell.x, cell.y - 1})) LinkToFloor(build, node, climbReach);
    }
}

void AddRTCeiling::Execute(GraphBuild& build) {
    for (const Vector2Int cell : build.ceiling) {
        PathNode& node = build.NodeAt(cell);
        node.ceiling = true;
        LinkToFloor(build, node, static_cast<int>(std::floor(build.maxJump.y)));
    }
}

void AddRTBridge::Execute(GraphBuild& build) {
    // Comes before the drops, because LinkDrop accepts a bridge as a landing.
    for (const Vector2Int cell : build.bridge) build.NodeAt(cell).bridge = true;
}

void AddRTWall::Execute(GraphBuild& build) {
    for (const Vector2Int cell : build.wall) {
        PathNode* found = build.Find(cell);
        // A marked cell that was solid, or outside the tilemaps' bounds, got no wall flag from
        // CreateNodes and is passed over.
        if (!found || !found->wall) continue;
        PathNode& node = *found;
        for (const int side : {1, -1}) {
            if (PathNode* top = build.Find({cell.x + side, cell.y + 1}); GraphBuild::IsStanding(top)) {
                node.AddNeighbor(*top, false);
            }
        }
        LinkAlongRow(build, node, &PathNode::wall);
        if (!node.ground && !Holds(build.wall, {cell.x, cell.y - 1})) LinkToFloor(build, node, climbReach);
    }
}

void AddRTDrop::Execute(GraphBuild& build) {
    for (auto& [cell, node] : build.map) {
        if (node.leftCorner) LinkDrop(build, node, -1);
        if (node.rightCorner) LinkDrop(build, node, 1);
    }
}

void ConnectJumpNodes::Execute(GraphBuild& build) {
    std::vector<PathNode*> ends;
    for (auto& [cell, node] : build.map) {
        if (node.leftCorner || node.rightCorner) ends.push_back(&node);
    }
    for (PathNode* a : ends) {
        for (PathNode* b : ends) {
            if (a == b || !FacesAcrossGap(*a, *b) || BlockedByWall(*a, *b)) continue;
            if (std::abs(a->y - b->y) > build.maxJump.y || std::abs(a->x - b->x) > build.maxJump.x) continue;
            a->AddNeighbor(*b, true);
        }
    }
}

void BuildGraph(GraphBuild& build, const std::vector<SolidCells>& tilemaps) {
    CreateRTNodes::Execute(build, tilemaps);
    AddRTLadder::Execute(build);
    AddRTCeiling::Execute(build);
    AddRTBridge::Execute(build);
    AddRTWall::Execute(build);
    AddRTDrop::Execute(build);
    ConnectJumpNodes::Execute(build);
}

}  // namespace Corvane::TaldorEngine
