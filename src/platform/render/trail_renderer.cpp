/*
 * Each late frame ages the stored points, drops the expired ones and adds one when the object has
 * gone far enough; AppendPath then builds the ribbon's path from the newest point back.
 */
#include "platform/render/trail_renderer.h"

#include "platform/frame/time.h"
#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(TrailRenderer, RibbonRenderer, FIELDS(time, spacing, emitting), METHODS(Clear));

void TrailRenderer::Clear() {
    points.clear();
    InvalidateBounds();
}

void TrailRenderer::EachLateFrame() {
    for (Point& point : points) point.age += Time::Delta();
    std::erase_if(points, [this](const Point& point) { return point.age > time; });
    const Vector3 position = GetTransform().Position();
    if (emitting && (points.empty() || Distance(points.back().position, position) > spacing)) {
        points.push_back({position});
    }
    InvalidateBounds();
}

void TrailRenderer::WhenDisabled() {
    RibbonRenderer::WhenDisabled();
    points.clear();
}

void TrailRenderer::AppendPath(std::vector<Vector3>& path) const {
    // The live position goes first, so the ribbon reaches the object even before it has moved
    // `spacing` from the last point.
    if (emitting) path.push_back(GetTransform().Position());
    for (auto point = points.rbegin(); point != points.rend(); ++point) path.push_back(point->position);
}

}  // namespace Platform
