#pragma once

#include <vector>

#include "platform/render/vertex.h"

namespace Platform {

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;

    /// Positive inside. A distance only if the normal has unit length.
    constexpr float Depth(Vector2 position) const { return Dot(position - point, normal); }
};

/// Cuts away what lies outside `kept` of convex quads, four vertices each. A triangle is left as a quad that repeats
/// its last corner.
void ClipQuads(std::vector<Vertex>& corners, HalfPlane kept);

}  // namespace Platform
