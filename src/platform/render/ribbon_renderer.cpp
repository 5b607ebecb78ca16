#include "platform/render/ribbon_renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"

namespace Platform {
namespace {

/// How many half widths a sharp corner may reach out.
constexpr float longestMitre = 2;

/// From the middle of a strip of width 2 to its left edge, where it bends from one unit direction to another.
Vector2 Mitre(Vector2 arriving, Vector2 leaving) {
    const Vector2 across = (arriving + leaving).Normalized().Perpendicular();
    if (across == Vector2::zero) return leaving.Perpendicular();
    return across / std::max(Dot(across, leaving.Perpendicular()), 1 / longestMitre);
}

/// A closed path ends on its first point.
Vector2 MitreAt(std::span<const Vector3> path, std::size_t index, bool closed) {
    const auto direction = [path](std::size_t from) { return (path[from + 1] - path[from]).XY().Normalized(); };
    const std::size_t last = path.size() - 2;
    const std::size_t arriving = index > 0 ? index - 1 : closed ? last : 0;
    const std::size_t leaving = index <= last ? index : closed ? 0 : last;
    return Mitre(direction(arriving), direction(leaving));
}

float LengthOf(std::span<const Vector3> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

DESCRIBE(RibbonRenderer, Renderer, FIELDS(startWidth, endWidth, colors, tileLength));

void RibbonRenderer::SetWidths(float start, float end) {
    Change(startWidth, start);
    Change(endWidth, end);
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::span<const Vector3> path = DistinctPath();
    if (path.empty()) return {GetTransform().Position(), {}};
    const float reach = std::max(std::abs(startWidth), std::abs(endWidth)) / 2 * longestMitre;
    return Padded(BoundsAround(path), reach);
}

void RibbonRenderer::Draw(DrawList& list) const {
    const std::span<const Vector3> path = DistinctPath();
    if (path.size() < 2) return;
    static std::vector<Vertex> corners;
    static std::vector<std::uint32_t> triangles;
    corners.clear();
    triangles.clear();

    const float length = LengthOf(path);
    float travelled = 0;
    for (std::uint32_t i = 0; i < path.size(); ++i) {
        if (i > 0) {
            travelled += Distance(path[i - 1], path[i]);
            triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i, 2 * i + 1});
        }
        const float along = travelled / length;
        const float u = tileLength > 0 ? travelled / tileLength : along;
        const Vector3 side = MitreAt(path, i, IsClosed()) * (Maths::Lerp(startWidth, endWidth, along) / 2);
        const Color32 color = colors.Evaluate(along);
        corners.push_back({path[i] - side, {u, 0}, color});
        corners.push_back({path[i] + side, {u, 1}, color});
    }
    list.AddTriangles(PaintWith(nullptr), corners, triangles);
}

/// Repeated points have no direction between them, so they are dropped. The result lasts until the next call.
std::span<const Vector3> RibbonRenderer::DistinctPath() const {
    static std::vector<Vector3> path;
    path.clear();
    AppendPath(path);
    if (IsClosed() && !path.empty()) path.push_back(path.front());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    return path;
}

}  // namespace Platform
