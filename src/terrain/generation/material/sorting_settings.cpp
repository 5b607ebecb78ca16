/*
 * Gathers the layer, order and depth of a terrain type into one `Place`, and copies settings
 * between objects while each keeps its own way of ordering.
 */
#include "terrain/generation/material/sorting_settings.h"

namespace Zephrin2d {

DESCRIBE(SortingSettings, Record,
         FIELDS(renderOrderType, groundLayer, groundOrder, groundZ, wallLayer, wallOrder, wallZ, leftWallLayer,
                leftWallOrder, leftWallZ, ceilingLayer, ceilingOrder, ceilingZ, fillLayer, fillOrder, fillZ,
                cornersLayer, cornerOrder, cornerZ));

// RIGHT_WALL reads the plain wall fields. A type without a place gets an empty layer, order 0 and
// depth 0; corners have `PlaceOfCorners` instead.
SortingSettings::Place SortingSettings::PlaceOf(TerrainType type) const {
    switch (type) {
        case TerrainType::GROUND: return {groundLayer, groundOrder, groundZ};
        case TerrainType::LEFT_WALL: return {leftWallLayer, leftWallOrder, leftWallZ};
        case TerrainType::RIGHT_WALL: return {wallLayer, wallOrder, wallZ};
        case TerrainType::CEILING: return {ceilingLayer, ceilingOrder, ceilingZ};
        case TerrainType::FILL: return {fillLayer, fillOrder, fillZ};
        default: return {};
    }
}

void SortingSettings::CopyFrom(const SortingSettings& other) {
    // Saved first, since the assignment below overwrites every field.
    const RenderOrderType own = renderOrderType;
    *this = other;
    renderOrderType = own;
}

}  // namespace Zephrin2d
