#include "app/check/size_checks.h"

#include "ai/pathfinding/pathfinding.h"
#include "ai/pathfinding/pathfinding_basic.h"
#include "combat/foliage/foliage.h"
#include "combat/verlet/bridge.h"
#include "combat/verlet/rope.h"
#include "combat/verlet/zipline.h"
#include "combat/water/water.h"
#include "platform/content/assets.h"
#include "terrain/generation/shapes/spline_polygon.h"
#include "terrain/generation/terrain/terrain_2d.h"
#include "terrain/spline/architecture/terrain_2d_architecture.h"
#include "terrain/spline/curve/bezier_spline.h"

namespace App {
namespace {

using namespace Platform;
using namespace Corvane::TaldorEngine;

// The shipped levels use a few dozen links, a couple of hundred blades and columns, and a few thousand cells: these
// leave them far room, and keep the largest that a bake or a load builds to some megabytes.
constexpr double mostLinks = 1'000;
constexpr double mostBlades = 10'000;
constexpr double mostWaterColumns = 10'000;
/// A cell of a path grid, or a point of a fill's grid, takes some 66 bytes of the baked scene, which the game loads
/// only up to its bound: the grids of a scene together hold no more than leaves room for the rest of it, and what would
/// hold more is refused before the bake spends memory on it. Whatever passes, `check` bakes, and the bake refuses a
/// scene that comes to more than the bound as a whole.
constexpr double mostGridCells = 200'000;

template <class T>
void ForEach(const CheckedFile& file, const std::function<void(const T&)>& check) {
    for (Transform* root : file.roots) {
        root->Owner().VisitTree(Inactive::Include, [&](SceneObject& object) {
            for (Component* component : object.Components()) {
                if (const auto* each = As<T>(component)) check(*each);
            }
            return true;
        });
    }
}

/// Written so that a count that is not a number is refused too.
void Bound(const CheckedFile& file, const Component& component, std::string_view what, double count, double most) {
    if (count <= most) return;
    file.Error(component.Owner(),
               fmt::format("{} come to {:.0f}, more than the {:.0f} that any level needs", what, count, most));
}

/// A grid covers its bounds in square cells, at least one each way.
double CellsOf(const Corvane::SimpleBounds& bounds, float cellSize) {
    const auto lines = [cellSize](float side) { return std::max(std::ceil(double{side} / cellSize), 1.0); };
    return lines(bounds.size.x) * lines(bounds.size.y);
}

/// Points of a fill's inner grid, counted as the bake counts them: the spline's box, widened by the rock around a cave,
/// in cells of `gridSize`, with a line of points at either end.
double GridPointsOf(const Zephrin2d::BezierSpline& spline, float gridSize, float margin = 0) {
    if (spline.PointCount() == 0) return 0;
    Vector2 low = spline.GetPositionTransformed(0).XY(), high = low;
    for (int index = 1; index < spline.PointCount(); ++index) {
        const Vector2 point = spline.GetPositionTransformed(index).XY();
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const auto lines = [&](float from, float to) {
        return std::floor((double{to} - from + 2.0 * margin) / gridSize) + 1;
    };
    return lines(low.x, high.x) * lines(low.y, high.y);
}

/// How far a cave's fill reaches beyond its spline.
float MarginOf(const SceneObject& object) {
    const auto* architecture = object.Find<Zephrin2d::Terrain2DArchitecture>();
    if (!architecture || architecture->aspect != Zephrin2d::Terrain2DArchitecture::Aspect::INTERIOR) return 0;
    return std::max(architecture->exteriorMargin, 1.f);
}

}  // namespace

void CheckBuildSizes(const CheckedFile& file) {
    using namespace Interactables;
    // Each grid within the bound, and all of them so far.
    double cells = 0;
    const auto boundGrid = [&](const Component& grid, const std::string& what, double count) {
        Bound(file, grid, what, count, mostGridCells);
        // Once the grids together are over, that is said once.
        if (count > mostGridCells || cells > mostGridCells) return;
        cells += count;
        Bound(file, grid, fmt::format("with the grids before it, {}", what), cells, mostGridCells);
    };
    using namespace AI::BlackboardData;
    ForEach<Rope>(file, [&](const Rope& rope) {
        if (rope.segments < 1)
            file.Error(rope.Owner(), fmt::format("Rope.segments is {}; a rope needs one or more", rope.segments));
        Bound(file, rope, "Rope.segments", rope.segments, mostLinks);
    });
    ForEach<Bridge>(file,
                    [&](const Bridge& bridge) { Bound(file, bridge, "Bridge.planks", bridge.planks, mostLinks); });
    ForEach<Zipline>(file,
                     [&](const Zipline& zipline) { Bound(file, zipline, "Zipline.lines", zipline.lines, mostLinks); });
    ForEach<Water>(
        file, [&](const Water& water) { Bound(file, water, "Water.particles", water.particles, mostWaterColumns); });
    ForEach<Foliage>(file, [&](const Foliage& foliage) {
        // A field that lists its blades is not planted; one planted at no spacing would get none.
        if (!foliage.textureArray.foliage.empty()) return;
        if (!(foliage.spacing > 0)) {
            file.Error(foliage.Owner(),
                       fmt::format("Foliage.spacing is {}, at which no blade is planted; it must be above 0",
                                   foliage.spacing));
            return;
        }
        Bound(file, foliage, fmt::format("the blades at Foliage.spacing {} along its endOffset", foliage.spacing),
              foliage.endOffset.Length() / foliage.spacing, mostBlades);
    });
    ForEach<Pathfinding>(file, [&](const Pathfinding& map) {
        boundGrid(map, fmt::format("the cells of Pathfinding.bounds at cellSize {}", map.cellSize),
                  CellsOf(map.bounds, map.cellSize));
    });
    ForEach<PathfindingBasic>(file, [&](const PathfindingBasic& map) {
        boundGrid(map, fmt::format("the cells of PathfindingBasic.bounds at cellSize {}", map.cellSize),
                  CellsOf(map.bounds, map.cellSize));
    });
    ForEach<Zephrin2d::Terrain2D>(file, [&](const Zephrin2d::Terrain2D& terrain) {
        const auto* spline = terrain.Owner().Find<Zephrin2d::BezierSpline>();
        if (!terrain.useGridMesh || terrain.gridSize <= 0 || !spline) return;
        boundGrid(terrain, fmt::format("the points of the fill's grid at Terrain2D.gridSize {}", terrain.gridSize),
                  GridPointsOf(*spline, terrain.gridSize, MarginOf(terrain.Owner())));
    });
    ForEach<Zephrin2d::SplinePolygon>(file, [&](const Zephrin2d::SplinePolygon& polygon) {
        const auto* spline = polygon.Owner().Find<Zephrin2d::BezierSpline>();
        if (!polygon.useGridMesh || polygon.gridSize <= 0 || !spline) return;
        boundGrid(polygon, fmt::format("the points of the fill's grid at SplinePolygon.gridSize {}", polygon.gridSize),
                  GridPointsOf(*spline, polygon.gridSize));
    });
}

}  // namespace App
