#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// A flat area. Its points are numbered in the order of these members, and no ring repeats its first point.
struct Region {
    std::vector<std::vector<Vector2>> rings;  ///< The outline, then any holes.
    std::vector<Vector2> interiorPoints;
};

/// Whether no edge crosses or touches another, or an interior point.
bool IsSimple(const Region& region);

/// The constrained Delaunay triangulation: three point numbers a triangle, the same in every run. Nothing for a
/// region that is not simple.
std::optional<std::vector<int>> Triangulate(const Region& region);

}  // namespace Zephrin2d
