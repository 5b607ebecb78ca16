/*
 * Holds a layer, an order and a depth for each kind of terrain piece, handed out together as a
 * `Place`.
 */
#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

/// Where each kind of terrain piece stands in the drawing order.
struct SortingSettings {
    DESCRIBED(SortingSettings);

    enum class RenderOrderType { LAYERS_2D, Z_DEPTH_3D, LAYERS_2D_AND_Z_DEPTH_3D };

    // Filled in whole whatever `renderOrderType` says, so the user of a place has to choose
    // between layer and depth.
    struct Place {
        Name layer;
        int order = 0;
        float z = 0;
    };

    RenderOrderType renderOrderType = RenderOrderType::LAYERS_2D;
    Name groundLayer, wallLayer, leftWallLayer, ceilingLayer, fillLayer, cornersLayer;
    // The defaults rise from fill at 0 through ceilings and walls to ground at 3, with corners at
    // 4.
    int groundOrder = 3, wallOrder = 2, leftWallOrder = 2, ceilingOrder = 1, fillOrder = 0, cornerOrder = 4;
    float groundZ = 0, wallZ = -0.1f, leftWallZ = -0.1f, ceilingZ = 0, fillZ = 0.1f, cornerZ = -0.2f;

    Place PlaceOf(TerrainType type) const;
    Place PlaceOfCorners() const { return {cornersLayer, cornerOrder, cornerZ}; }
    /// Leaves `renderOrderType`.
    void CopyFrom(const SortingSettings& other);
};

}  // namespace Zephrin2d
