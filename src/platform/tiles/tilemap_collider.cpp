#include "platform/tiles/tilemap_collider.h"

#include "platform/reflect/describe.h"
#include "platform/tiles/tilemap.h"

namespace Platform {
namespace {

/// Adds the stretches of one grid line that have a tile on one side only. The line runs from the bottom left corner
/// of cell `start` for `length` steps of `along`.
void TraceGridLine(const Tilemap& map, Vector2Int start, Vector2Int along, int length, std::vector<Segment>& border) {
    const Vector2Int across{along.y, along.x};
    const auto cornerOf = [](Vector2Int cell) { return Vector2(cell.x, cell.y); };
    int lastSide = 0;
    for (Vector2Int cell = start; length-- > 0; cell = cell + along) {
        const int side = map.HasTile(cell) - map.HasTile(cell - across);
        if (side != 0 && side != lastSide) border.push_back({cornerOf(cell)});
        if (side != 0) border.back().b = cornerOf(cell + along);
        lastSide = side;
    }
}

std::vector<Segment> TraceBorder(const Tilemap& map) {
    const auto [min, max] = map.GetCellBounds();
    std::vector<Segment> border;
    for (int y = min.y; y <= max.y; ++y) TraceGridLine(map, {min.x, y}, {1, 0}, max.x - min.x, border);
    for (int x = min.x; x <= max.x; ++x) TraceGridLine(map, {x, min.y}, {0, 1}, max.y - min.y, border);
    return border;
}

}  // namespace

DESCRIBE(TilemapCollider, Collider, REQUIRES(Tilemap));

void TilemapCollider::NoteNewTiles() {
    border.reset();
    MarkChanged();
}

void TilemapCollider::BuildShape(Shape& result, const Placement& placement) const {
    if (!border) {
        const Tilemap* map = Owner().Find<Tilemap>();
        border = map ? TraceBorder(*map) : std::vector<Segment>();
    }
    result.SetRegion(*border, placement);
}

}  // namespace Platform
