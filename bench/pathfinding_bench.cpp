/*
 * Measures path searches over a grid of 128 by 64 cells whose goal is walled in, the case in which
 * a search has to look everywhere before it gives up. One benchmark runs the search job directly,
 * on a sealed grid and on an open one. The other lets a flock in a full scene ask for such paths
 * again and again, and compares its frames with those in which the goal stays still.
 */
#include "ai/blackboard/targets.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "support/measure.h"

namespace {

using namespace Corvane::TaldorEngine;
using namespace Corvane::TaldorEngine::AI::BlackboardData;

constexpr int columns = 128;
constexpr int rows = 64;
constexpr double quarterFrame = 1.0 / 60 / 4;
constexpr Vector2 goal{120.5f, 60.5f};

/// An open grid, with the goal walled in when it is `sealed`.
std::vector<PathNodeBasicStruct> OpenGrid(bool sealed) {
    std::vector<PathNodeBasicStruct> grid;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // True for the eight cells around (120, 60), where the larger of the two distances is
            // exactly 1. The goal's own cell stays open but cannot be reached.
            const bool ring = std::max(std::abs(x - 120), std::abs(y - 60)) == 1;
            // A node's first value is its place in the list, x + y * columns, which holds only
            // while rows are the outer loop. The lookups of start and target below count on it.
            grid.push_back({x + y * columns, x, y, 0, !(sealed && ring)});
        }
    }
    return grid;
}

/// One flyer's search from the far corner, which a walled-in goal makes cover the whole grid.
void unreachable_search(benchmark::State& state) {
    const std::vector<PathNodeBasicStruct> sealed = OpenGrid(true);
    const std::vector<PathNodeBasicStruct> open = OpenGrid(false);
    PathResult<Vector2> result;
    const auto search = [&](const std::vector<PathNodeBasicStruct>& grid) {
        // The returned function builds a new job on each call, so no search profits from the last.
        // It only refers to the grid, which therefore has to outlive it.
        return [&] {
            PathfindingBasicJob job{.jobGrid = &grid,
                                    .linesX = columns,
                                    .linesY = rows,
                                    .start = grid[columns + 1],
                                    .target = grid[120 + 60 * columns],
                                    .targets = &result};
            job.Execute();
        };
    };
    const double reachable = BestSeconds(5, search(open));
    const double unreachable = BestSeconds(5, search(sealed));
    for (auto _ : state) search(sealed)();
    state.counters["unreachable/reachable"] = unreachable / reachable;
    state.counters["ms/search"] = unreachable * 1e3;
    // A quarter of a frame is about 4.17 ms, so a search of 2 ms shows as 0.48.
    state.counters["of a quarter frame"] = unreachable / quarterFrame;
}
BENCHMARK(unreachable_search)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string Flock(int flyers) {
    // The pen is 3 by 3 around the goal at (120.5, 60.5), so it covers x from 119 to 122 and y
    // from 59 to 62: the goal's cell and the eight around it, the same ring that OpenGrid seals.
    std::string objects = fmt::format(R"({{"template": "templates/game/still_camera"}},
        {{"name": "Level", "components": [{{"type": "WorldManager"}}]}},
        {{"name": "Pen", "layer": "World", "position": [{}, {}], "components": [{{"type": "BoxCollider", "size": [3, 3]}}]}},
        {{"name": "Sky", "components": [{{"type": "PathfindingBasic", "layerWorld": ["World"],
            "bounds": {{"position": [0, 0], "size": [{}, {}]}}}}]}},
        {{"name": "Goal", "components": [{{"type": "TargetPoint", "point": [{}, {}]}}]}})",
                                      goal.x, goal.y, columns, rows, goal.x, goal.y);
    for (int i = 0; i < flyers; ++i) {
        objects += fmt::format(R"(, {{"position": [{}, 1.5], "components": [
            {{"type": "TargetPathfindingBasic", "map": "Sky"}},
            {{"type": "AITree", "$type": "NoCollisionChecks", "root": {{"children": [
                {{"type": "PathfinderBasic", "pathfindingBasic": ".", "target": "Goal", "resetDistance": 0.001,
                 "useFindDistance": false}}]}}}}]}})",
                               1.5f + static_cast<float>(i));
    }
    return objects;
}

/// 30 flyers ask together, every 0.3 s, for a path to a goal inside a block, and each search covers the whole grid
/// on a worker thread until the next frame collects it. The baseline is the same flock with nothing to ask for.
void flock_asking(benchmark::State& state) {
    constexpr int frames = 600;
    Sandbox sandbox;
    const auto fly = [&](bool asking) {
        // asking is captured by value because it is gone once fly returns; the sandbox is captured
        // by reference and lives on.
        return [&, asking] {
            auto& goalPoint = sandbox.Get<TargetPoint>("Goal");
            for (int frame = 0; frame < frames; ++frame) {
                // On these frames frame % 36 is 0 or 18, so the goal switches between 120.5 and
                // 120.518. That exceeds the resetDistance of 0.001, which makes the flyers ask
                // again, yet the goal stays in its cell and the search stays the same.
                if (asking && frame % 18 == 0) goalPoint.point.x = goal.x + static_cast<float>(frame % 36) * 0.001f;
                sandbox.Step();
            }
        };
    };
    sandbox.LoadBaked(Flock(30));
    const double asking = BestSeconds(3, fly(true));
    const double idle = BestSeconds(3, fly(false));
    double worst = 0;
    for (auto _ : state) {
        auto& goalPoint = sandbox.Get<TargetPoint>("Goal");
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 18 == 0) goalPoint.point.x = goal.x + static_cast<float>(frame % 36) * 0.001f;
            // Frames are timed one by one here, since the slow frame that this looks for would
            // vanish in the total of 600.
            worst = std::max(worst, BestSeconds(1, [&] { sandbox.Step(); }));
        }
    }
    state.counters["asking/idle"] = asking / idle;
    state.counters["us/frame"] = asking / frames * 1e6;
    state.counters["worst ms/frame"] = worst * 1e3;
    // The count covers all 600 frames, those without a request too, so this is an average.
    state.counters["allocations/frame"] = static_cast<double>(AllocationsDuring(fly(true))) / frames;
}
BENCHMARK(flock_asking)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
