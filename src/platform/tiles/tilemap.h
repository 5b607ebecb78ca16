#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// The cells from `min` up to, but not including, `max`.
struct CellBounds {
    Vector2Int min;
    Vector2Int max;

    constexpr bool Contains(Vector2Int cell) const {
        return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y;
    }
};

/// A grid of tiles, drawn in content as rows of characters. Cell (x, y) covers the unit square from (x, y) to
/// (x + 1, y + 1) in the object's own space.
class Tilemap final : public Component {
    DESCRIBED(Tilemap);

public:
    /// `newRows` run from the top down; a blank or a dot is an empty cell. `bottomLeft` is the last row's first cell.
    void SetRows(std::vector<std::string> newRows, Vector2Int bottomLeft = {});

    /// As content wrote them, from the top down.
    const std::vector<std::string>& Rows() const { return rows; }
    CellBounds GetCellBounds() const { return {origin, origin + size}; }
    bool HasTile(Vector2Int cell) const { return TileAt(cell) != noTile; }
    /// The character in the cell; a blank for an empty one.
    char TileAt(Vector2Int cell) const;

private:
    static constexpr char noTile = ' ';

    void WhenLoaded() override;

    std::vector<std::string> rows;
    Vector2Int origin;

    Vector2Int size;
};

}  // namespace Platform
