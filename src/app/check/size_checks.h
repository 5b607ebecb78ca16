#pragma once

#include "platform/content/bake.h"

namespace App {

/// Counts and spacings that the bake or the load turns into memory: ropes of segments, fields of blades, grids of
/// path cells. Each must stay below what any level needs, so that checked content never builds without bound.
void CheckBuildSizes(const Platform::CheckedFile& file);

}  // namespace App
