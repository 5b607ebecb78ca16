/*
 * Keeps a tile grid as text rows and answers which character a cell holds. Setting rows and
 * loading content both go through WhenLoaded, which derives the size and then tells the object's
 * colliders and renderers to drop what they derived from the old tiles.
 */
#include "platform/tiles/tilemap.h"

#include "platform/reflect/describe.h"
#include "platform/tiles/tilemap_collider.h"
#include "platform/tiles/tilemap_renderer.h"

namespace Platform {

DESCRIBE(Tilemap, Component, FIELDS(rows, origin));

void Tilemap::SetRows(std::vector<std::string> newRows, Vector2Int bottomLeft) {
    rows = std::move(newRows);
    origin = bottomLeft;
    WhenLoaded();
}

void Tilemap::WhenLoaded() {
    if (!IsWithinWorld(Vector2(origin.x, origin.y))) throw ContentError("the origin lies outside the world");
    size = {0, static_cast<int>(rows.size())};
    for (const std::string& row : rows) size.x = std::max(size.x, static_cast<int>(row.size()));
    for (TilemapCollider* collider : Owner().FindAll<TilemapCollider>()) collider->NoteNewTiles();
    for (TilemapRenderer* renderer : Owner().FindAll<TilemapRenderer>()) renderer->NoteNewTiles();
}

char Tilemap::TileAt(Vector2Int cell) const {
    if (!GetCellBounds().Contains(cell)) return noTile;
    // Rows run down while y runs up: with three rows and origin y 0, cell y 0 is in rows[2].
    const std::string& row = rows[size.y - 1 - (cell.y - origin.y)];
    const size_t column = cell.x - origin.x;
    return column < row.size() && row[column] != '.' ? row[column] : noTile;
}

}  // namespace Platform
