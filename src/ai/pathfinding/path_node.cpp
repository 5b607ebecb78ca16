/*
 * Links path nodes by cell rather than by pointer, and lists PathNode's fields for DESCRIBE
 * without the occupancy pair, `isOccupied` and `unit`.
 */
#include "ai/pathfinding/path_node.h"

#include "ai/pathfinding/target_pathfinding_base.h"

namespace Corvane::TaldorEngine {

DESCRIBE(PathNode, Record,
         FIELDS(x, y, height, position, air, wall, exact, block, ladder, moving, ground, bridge, isFall, ceiling,
                leftCorner, rightCorner, edgeOfCorner, jumpThroughGround, nextToWall, wallLeft, neighbor));

void PathNode::AddNeighbor(PathNode& child, bool addToBoth) {
    // Each direction is checked by itself, so a one-way link can later become two-way.
    if (std::ranges::count(neighbor, child.cell()) == 0) neighbor.push_back(child.cell());
    if (addToBoth && std::ranges::count(child.neighbor, cell()) == 0) child.neighbor.push_back(cell());
}

}  // namespace Corvane::TaldorEngine
