/*
 * Stores the points of a line and supplies them to its ribbon base class as a path in world space,
 * with the bounds invalidated whenever the points change.
 */
#include "platform/render/line_renderer.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(LineRenderer, RibbonRenderer, FIELDS(positions, useWorldSpace, loop));

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::max(count, 0));
    InvalidateBounds();
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    positions.at(index) = position;
    InvalidateBounds();
}

void LineRenderer::SetPositions(std::span<const Vector3> values) {
    positions.assign(values.begin(), values.end());
    InvalidateBounds();
}

// Adds to the path without clearing it. World-space points pass through an identity matrix.
void LineRenderer::AppendPath(std::vector<Vector3>& path) const {
    const Matrix pose = useWorldSpace ? Matrix() : GetTransform().LocalToWorld();
    for (const Vector3 position : positions) path.push_back(pose.TransformPoint(position));
}

}  // namespace Platform
