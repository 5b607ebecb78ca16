/*
 * Describes a mask's rectangle as four half planes in the world, one for each edge, whose overlap
 * is the area that stays visible. They follow the transform, so a rotated mask cuts along its
 * rotated edges.
 */
#include "platform/ui/mask.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Mask, Component, REQUIRES(RectTransform));

std::array<HalfPlane, 4> Mask::Edges() const {
    const Matrix& pose = GetTransform().LocalToWorld();
    // A mirrored transform reverses the order of the corners, which would turn the normals
    // outwards. This sign turns them back.
    const float inwards = Maths::Sign(Cross(pose.Column(0).XY(), pose.Column(1).XY()));
    const std::array<Vertex, 4> corners = QuadCorners(RectTransform::Of(*this).LocalRect());
    std::array<HalfPlane, 4> edges;
    for (int i = 0; i < 4; ++i) {
        const Vector2 from = pose.TransformPoint(corners[i].position).XY();
        const Vector2 to = pose.TransformPoint(corners[(i + 1) % 4].position).XY();
        edges[i] = {from, (to - from).Perpendicular() * inwards};
    }
    return edges;
}

const Mask* Mask::On(const SceneObject& object) {
    const auto* mask = object.Find<Mask>();
    return mask && mask->IsEnabled() ? mask : nullptr;
}

}  // namespace Platform
