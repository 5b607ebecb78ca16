/*
 * Builds a grid of open and blocked cells from a level's colliders, finds routes over it and
 * steers flyers along them. Baking fills grid, and waking copies it into jobGrid for the searches.
 * CalculatePath schedules a copy of its job, which writes rounded points into pathReference; a
 * later RunPathFollower collects them into path and pops points off the back as they are reached.
 * The job points at jobGrid and pathReference, so both must stay in place until it ends, and
 * CalculatePath completes the earlier job before it resets the result.
 */
#include "ai/pathfinding/pathfinding_basic.h"

#include "ai/pathfinding/a_star.h"

namespace Corvane::TaldorEngine::AI::BlackboardData {
namespace {

constexpr float collinear = 0.0001f;

bool Collinear(Vector2 a, Vector2 b, Vector2 c) {
    // The value is twice the area of the triangle, in square world units, and is 0 when the points
    // lie on one line. For (0, 0), (1, 0), (1, 1) it is 1, so b is a corner.
    return std::abs((a.y - b.y) * (a.x - c.x) - (a.x - b.x) * (a.y - c.y)) < collinear;
}

/// The three points that round the corner at `b`.
std::array<Vector2, 3> CornerPoints(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 first = (a + b) / 2;
    const Vector2 last = (c + b) / 2;
    // For (0, 0), (1, 0), (1, 1) the points are (0.5, 0), (0.875, 0.125) and (1, 0.5).
    return {first, (b + (first + last) / 2) / 2, last};
}

/// A point left of or below the grid counts as in the mirrored column or row.
int CellOf(float offset, float cellSize, int lines) {
    const int cell = Maths::FloorToInt(std::min(std::abs(offset / cellSize), static_cast<float>(lines - 1)));
    return Maths::Clamp(cell, 0, std::max(lines - 1, 0));
}

class FreeSearch {
public:
    explicit FreeSearch(const PathfindingBasicJob& job) : job(job), entries(job.jobGrid->size()) {}

    AStar::Entry<int>& At(int index) { return entries[static_cast<std::size_t>(index)]; }
    const PathNodeBasicStruct& Record(int index) const { return (*job.jobGrid)[static_cast<std::size_t>(index)]; }
    int Estimate(int index) const {
        const PathNodeBasicStruct& node = Record(index);
        // As a diagonal step costs 2, this is never more than the true cost while penalties are
        // not negative: from (0, 0) to (3, 2) it is 5.
        return std::abs(node.gridX - job.target.gridX) + std::abs(node.gridY - job.target.gridY);
    }
    // No other cell may stand in for the target, so a search that misses it yields no path.
    static bool CanEnd(int) { return false; }

    /// A diagonal step costs as much as the two straight ones it stands for.
    void Neighbours(int index, std::vector<AStar::Step<int>>& steps) const {
        const PathNodeBasicStruct& current = Record(index);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = current.gridX + dx;
                const int y = current.gridY + dy;
                if ((dx == 0 && dy == 0) || x < 0 || x >= job.linesX || y < 0 || y >= job.linesY) continue;
                const int neighbour = x + y * job.linesX;
                const PathNodeBasicStruct& node = Record(neighbour);
                // Only the cell entered is tested, so a search can leave a blocked start but
                // cannot enter a blocked target. With a penalty of 10, a straight step to a cell
                // beside a wall costs 11 and a diagonal one 12.
                if (node.path) steps.push_back({neighbour, std::abs(dx) + std::abs(dy) + node.penalty});
            }
        }
    }

private:
    const PathfindingBasicJob& job;
    std::vector<AStar::Entry<int>> entries;
};

}  // namespace

DESCRIBE(BasicNode, Record, FIELDS(gridX, gridY, penalty, position, path));
DESCRIBE(PathfindingBasic, Blackboard, FIELDS(layerWorld, cellSize, penalty, grid, bounds, linesX, linesY));
DESCRIBE(TargetPathfindingBasic, Blackboard, FIELDS(map, followSpeed, wait, counter),
         WATCHED(waitForPath, waitForPath));

void PathfindingBasicJob::Execute() {
    FreeSearch search(*this);
    if (!AStar::Run(search, start.index, target.index).reachedTarget) return;
    std::vector<Vector2>& points = targets->path;
    points.clear();
    // The walk follows the parents back from the target and leaves out the start cell, so the
    // target comes first and the point nearest the start last.
    for (int index = target.index; index != start.index; index = search.At(index).parent) {
        const PathNodeBasicStruct& node = search.Record(index);
        points.push_back(
            position +
            (Vector2(static_cast<float>(node.gridX), static_cast<float>(node.gridY)) + Vector2(0.5f, 0.5f)) * cellSize);
    }
    SmoothCorners(points);
    targets->written = true;
}

void PathfindingBasicJob::SmoothCorners(std::vector<Vector2>& targets) {
    std::vector<Vector2> smoothed;
    auto n = static_cast<std::ptrdiff_t>(targets.size());
    const auto at = [&](std::ptrdiff_t i) { return targets[static_cast<std::size_t>(i)]; };
    const auto remove = [&](std::ptrdiff_t i) { targets.erase(targets.begin() + i); };
    // Points are taken from the back, where the start is, and n counts those not yet handled. The
    // loop stops with one or two left at the target's end, which are dropped, so fewer than three
    // points give an empty path.
    while (n >= 3) {
        const Vector2 a = at(n - 1);
        const Vector2 b = at(n - 2);
        const Vector2 c = at(n - 3);
        if (Collinear(a, b, c)) {
            smoothed.push_back(a);
            --n;
            continue;
        }
        const std::array<Vector2, 3> corner = CornerPoints(a, b, c);
        smoothed.insert(smoothed.end(), corner.begin(), corner.end());
        if (n - 4 < 0) {
            remove(n - 2);
            n -= 2;
            continue;
        }
        const Vector2 d = at(n - 4);
        // Erasing b shifts only points already handled; c and d keep their indices.
        remove(n - 2);
        if (Collinear(b, c, d)) {
            n -= 2;
            continue;
        }
        const std::array<Vector2, 3> next = CornerPoints(b, c, d);
        // The first of the three is skipped because it is the midpoint of b and c, already added
        // as the last point of the corner before.
        smoothed.insert(smoothed.end(), next.begin() + 1, next.end());
        remove(n - 3);
        n -= 3;
    }
    targets.assign(smoothed.rbegin(), smoothed.rend());
}

void PathfindingBasic::WhenValidated() {
    if (grid.empty()) Bake();
}

void PathfindingBasic::WhenCreated() {
    bounds.Initialize();
    InitializeJobSystem();
}

void PathfindingBasic::Bake() {
    bounds.Initialize();
    linesX = std::max(Maths::CeilToInt(bounds.size.x / cellSize), 1);
    linesY = std::max(Maths::CeilToInt(bounds.size.y / cellSize), 1);
    const auto centreOf = [&](int x, int y) {
        return bounds.position +
               (Vector2(static_cast<float>(x), static_cast<float>(y)) + Vector2(0.5f, 0.5f)) * cellSize;
    };
    // The whole grid is tested first, because a cell's penalty depends on neighbours in rows the
    // second pass has not reached yet.
    std::vector<bool> open;
    for (int y = 0; y < linesY; ++y) {
        for (int x = 0; x < linesX; ++x) {
            open.push_back(!Physics::OverlapBox(centreOf(x, y), Vector2(cellSize, cellSize) * 0.9f, 0,
                                                ContactFilter::WithoutTriggers(layerWorld)));
        }
    }
    const auto isOpen = [&](int x, int y) {
        // Cells outside count as open, so the grid's edge brings no penalty. The same test keeps
        // the index in range.
        return x < 0 || x >= linesX || y < 0 || y >= linesY || open[static_cast<std::size_t>(x + y * linesX)];
    };
    grid.clear();
    for (int y = 0; y < linesY; ++y) {
        for (int x = 0; x < linesX; ++x) {
            bool besideWall = false;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) besideWall |= !isOpen(x + dx, y + dy);
            }
            grid.push_back({.gridX = x,
                            .gridY = y,
                            .penalty = besideWall ? penalty : 0,
                            .position = centreOf(x, y),
                            .path = isOpen(x, y)});
        }
    }
}

void PathfindingBasic::InitializeJobSystem() {
    jobGrid.clear();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const BasicNode& node = grid[i];
        jobGrid.push_back({static_cast<int>(i), node.gridX, node.gridY, node.penalty, node.path});
    }
}

BasicNode& PathfindingBasic::PositionToNode(Vector2 position) {
    const Vector2 offset = position - bounds.position;
    return grid.at(
        static_cast<std::size_t>(CellOf(offset.x, cellSize, linesX) + CellOf(offset.y, cellSize, linesY) * linesX));
}

void TargetPathfindingBasic::WhenCreated() {
    activeUnit = true;
    if (map) map->RegisterFollower(this);
    const float cell = map ? map->cellSize : 1;
    const float shiftX = Random::Range(-1.f, 1.f);
    const float shiftY = Random::Range(-1.f, 1.f);
    shift = Vector2(shiftX, shiftY) * cell;
    followSpeed *= Random::Range(0.65f, 1.f);
}

void TargetPathfindingBasic::CalculatePath(Blackboard* target) {
    if (!map || !target || map->jobGrid.empty()) return;
    const BasicNode& currentNode = map->PositionToNode(OwnPosition() + map->cellYOffset());
    const BasicNode& targetNode = map->PositionToNode(target->GetTarget(0) + map->cellYOffset());
    if (target->hasNoTargets) return;
    const auto record = [&](const BasicNode& node) {
        return map->jobGrid.at(static_cast<std::size_t>(node.gridX + node.gridY * map->linesX));
    };
    jobHandle.Complete();
    calculateJob = {.jobGrid = &map->jobGrid,
                    .linesX = map->linesX,
                    .linesY = map->linesY,
                    .start = record(currentNode),
                    .target = record(targetNode),
                    .targets = &pathReference,
                    .position = map->bounds.position,
                    .cellSize = map->cellSize};
    // Cleared so that a search which finds no way is not mistaken for the success of the one
    // before.
    pathReference.written = false;
    jobHandle.Schedule([job = calculateJob]() mutable { job.Execute(); });
}

void TargetPathfindingBasic::GetPath() {
    if (!map || !jobHandle.Reported()) return;
    jobHandle.Collect();
    ++collectedCount;
    // A search that found no way keeps the flyer on the path it has.
    if (!pathReference.written) return;
    path.clear();
    for (const Vector2 point : pathReference.path) path.push_back(point + shift);
    // Drops the point nearest the start, unless it is the only one to fly to.
    if (path.size() > 1) path.pop_back();
}

void TargetPathfindingBasic::RunPathFollower(Vector2& velocity) {
    GetPath();
    if (waitForPath() || !map) return;
    const Vector2 here = OwnPosition();
    if (!path.empty()) {
        // Coming within half a cell is enough for points on the way; the last must be met to 0.01
        // units.
        const float radius = path.size() == 1 ? 0.01f : map->cellSize * 0.5f;
        if (Distance(path.back(), here) <= radius) path.pop_back();
    }
    const float deltaTime = Time::Delta();
    if (path.empty() || deltaTime == 0) return;
    const Vector2 step = MoveTowards(here, path.back(), followSpeed * deltaTime);
    // The step stops at the point, so the last stretch is flown slower: 0.05 units away with a
    // delta of 0.1, the speed is 0.5 and not 4. A zero delta has already returned, as it cannot be
    // divided by.
    velocity = (step - here) / deltaTime;
}

}  // namespace Corvane::TaldorEngine::AI::BlackboardData
