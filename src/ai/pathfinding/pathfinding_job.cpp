/*
 * Finds paths for followers over a baked grid, by flat index, and over a tilemap graph, by cell.
 * Both requests first settle the target, give A* an adapter that lists the steps out of a node,
 * choose another end if the target was not reached, and retrace the path into the result. The
 * adapters read the target for their estimates, so it must be settled before the search runs. The
 * result is marked written last, and a return before that leaves it unwritten. Only the baked grid
 * checks the follower's height.
 */
#include "ai/pathfinding/pathfinding_job.h"

#include "ai/pathfinding/a_star.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr int targetDrop = 5;  ///< Rows under a grid target in the air that are searched for a path node.
constexpr int snapDepth = 25;  ///< Rows under a tilemap cell that are searched for a node.

int Distance(const PathNodeStruct& a, const PathNodeStruct& b) {
    return PathfindingJob::GetDistance(a.x, a.y, b.x, b.y);
}

class GridSearch {
public:
    GridSearch(const PathfindingJob& job) : job(job), entries(job.grid->nodes.size()) {}

    AStar::Entry<int>& At(int index) { return entries[static_cast<std::size_t>(index)]; }
    const PathNodeStruct& Record(int index) const { return job.grid->nodes[static_cast<std::size_t>(index)]; }
    // A step costs the distance between its ends, links included, so the estimate never exceeds
    // the true cost: a jump from (2, 0) to (5, 3) costs 6.
    int Estimate(int index) const { return Distance(Record(index), job.target); }
    bool CanEnd(int index) const { return Record(index).ground; }

    /// Links need more room than the follower's height, side cells as much; both pass under a ceiling.
    void Neighbours(int index, std::vector<AStar::Step<int>>& steps) const {
        const PathNodeStruct& current = Record(index);
        const auto count = static_cast<int>(job.grid->nodes.size());
        if (const auto links = job.grid->links.find(index); links != job.grid->links.end()) {
            for (const int link : links->second) {
                if (link < 0 || link >= count) continue;
                const PathNodeStruct& node = Record(link);
                // With a follower 2 high, a node of height 2 can be entered from the side but not
                // through a link. Unlike side steps, links do not ask Path() of either end.
                if (node.height > job.characterSizeY || node.ceiling) steps.push_back({link, Distance(current, node)});
            }
        }
        for (const Vector2Int side : {Vector2Int{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
            const int x = current.x + side.x;
            const int y = current.y + side.y;
            // Without this a step past the end of a row would wrap: with 10 columns, going right
            // from (9, 0) gives index 10, which is (0, 1).
            if (x < 0 || x >= job.linesX || y < 0 || y >= job.linesY) continue;
            const int neighbour = x + y * job.linesX;
            const PathNodeStruct& node = Record(neighbour);
            if ((node.height >= job.characterSizeY || node.ceiling) && current.Path() && node.Path()) {
                steps.push_back({neighbour, Distance(current, node)});
            }
        }
    }

private:
    const PathfindingJob& job;
    std::vector<AStar::Entry<int>> entries;
};

class GraphSearch {
public:
    GraphSearch(const PathfindingJobRT& job) : job(job) {}

    AStar::Entry<Vector2Int>& At(Vector2Int cell) { return entries[cell]; }
    const PathNodeStruct& Record(Vector2Int cell) const { return job.graph->nodes.at(cell); }
    int Estimate(Vector2Int cell) const { return Distance(Record(cell), job.target); }
    bool CanEnd(Vector2Int cell) const { return Record(cell).ground; }

    void Neighbours(Vector2Int cell, std::vector<AStar::Step<Vector2Int>>& steps) const {
        const PathNodeStruct& current = Record(cell);
        const auto& nodes = job.graph->nodes;
        if (const auto links = job.graph->links.find(cell); links != job.graph->links.end()) {
            for (const Vector2Int link : links->second) {
                if (const auto node = nodes.find(link); node != nodes.end()) {
                    steps.push_back({link, Distance(current, node->second)});
                }
            }
        }
        for (const Vector2Int side : {Vector2Int{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
            const auto node = nodes.find(cell + side);
            if (node != nodes.end() && current.Path() && node->second.Path()) {
                steps.push_back({cell + side, Distance(current, node->second)});
            }
        }
    }

private:
    const PathfindingJobRT& job;
    std::map<Vector2Int, AStar::Entry<Vector2Int>> entries;
};

/// Where a path ends that does not reach its target: the standing node nearest it, unless the start stands nearer.
template <class Key>
Key EndOf(const AStar::Outcome<Key>& outcome, Key startKey, Key targetKey, const PathNodeStruct& start,
          const PathNodeStruct& target) {
    if (outcome.reachedTarget) return targetKey;
    // With the start 4 from the target, a best node 6 away gives the start, and one 4 or 3 away
    // gives that node. A start that is not ground is not weighed.
    return start.ground && outcome.bestH > Distance(start, target) ? startKey : outcome.best;
}

}  // namespace

void PathfindingJob::CheckTarget() {
    if (!target.air || target.moving || target.bridge || target.edgeDrop) return;
    // The target's own row is tried first: from row 9 the search goes down to row 4, from row 3 it
    // stops at row 0. If no path node turns up, the target stays as it was.
    for (int row = target.y; row >= std::max(target.y - targetDrop, 0); --row) {
        if (row >= linesY) continue;
        const PathNodeStruct& below = grid->nodes[static_cast<std::size_t>(target.x + row * linesX)];
        if (below.Path()) {
            target = below;
            return;
        }
    }
}

void PathfindingJob::Execute() {
    CheckTarget();
    GridSearch search(*this);
    const AStar::Outcome<int> outcome = AStar::Run(search, start.index, target.index);
    if (!outcome.reachedTarget && !outcome.found) return;
    const int end = EndOf(outcome, start.index, target.index, start, target);
    std::vector<int>& path = result->path;
    AStar::Retrace(search, start.index, end, path, [](int index) { return index; });
    // The front is the path's end, so the path then stops one node short of such a cell.
    if (grid->nodes[static_cast<std::size_t>(path.front())].edgeDrop) path.erase(path.begin());
    result->written = true;
}

bool PathfindingJobRT::CheckTarget(int x, int y, PathNodeStruct& found) const {
    // Both limits count, so up to 26 rows are tried, such as 30 down to 5. Rows below 0 need no
    // check, as cells are looked up in a map.
    for (int row = y; row >= y - snapDepth; --row) {
        if (const auto node = graph->nodes.find({x, row}); node != graph->nodes.end()) {
            found = node->second;
            return true;
        }
    }
    return false;
}

void PathfindingJobRT::Execute() {
    // Both ends are moved onto nodes before the search, whose Record would throw on a cell outside
    // the graph. If either finds none, the result stays unwritten.
    if (!CheckTarget(endGridX, endGridY, target) || !CheckTarget(startGridX, startGridY, start)) return;
    GraphSearch search(*this);
    const AStar::Outcome<Vector2Int> outcome = AStar::Run(search, start.cell, target.cell);
    if (!outcome.reachedTarget && !outcome.found) return;
    const Vector2Int end = EndOf(outcome, start.cell, target.cell, start, target);
    std::vector<Vector2Int>& path = result->path;
    AStar::Retrace(search, start.cell, end, path, [](Vector2Int cell) { return cell; });
    if (graph->nodes.at(path.front()).edgeDrop) path.erase(path.begin());
    result->written = true;
}

}  // namespace Corvane::TaldorEngine
