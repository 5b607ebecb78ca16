/*
 * Holds the draws queued for a frame, either instanced meshes or overlay rectangles, and later
 * writes each into a DrawList. Clear only sets the count back, and NextDraw hands the old entries
 * out again.
 */
#include "platform/render/draw_queue.h"

#include "platform/render/box_maths.h"

namespace Platform {
namespace {

/// Entries past `count` are kept for their memory.
std::vector<QueuedDraw> draws;
std::size_t count = 0;

// A reused entry still holds its former contents, so callers must set every field that their kind
// of draw reads, isOverlay included.
QueuedDraw& NextDraw() {
    if (count == draws.size()) draws.emplace_back();
    return draws[count++];
}

}  // namespace

void QueuedDraw::Draw(DrawList& list) const {
    // Tested before the mesh, because a reused entry may still have one from an earlier draw.
    if (isOverlay) return list.AddQuads({texture.Get()}, QuadCorners(area, {0, 0, 1, 1}, color));
    if (mesh) list.AddInstances({nullptr, material.Get(), &properties}, mesh->Vertices(), mesh->Indices(), poses);
}

void DrawQueue::AddInstances(Ref<Mesh> mesh, Ref<Material> material, std::span<const Matrix> poses,
                             const PropertyBlock& properties, DrawPlace place) {
    if (poses.empty()) return;
    const Bounds local = mesh->LocalBounds();
    QueuedDraw& draw = NextDraw();
    draw.isOverlay = false;
    draw.place = place;
    draw.mesh = mesh;
    draw.material = material;
    draw.properties = properties;
    draw.poses.assign(poses.begin(), poses.end());
    // Starts from the first pose, since an empty box would pull the origin into the bounds.
    draw.bounds = Transformed(local, poses.front());
    for (const Matrix& pose : poses) draw.bounds.Include(Transformed(local, pose));
}

void DrawQueue::AddOverlay(Rect area, Color color, int sortingOrder, Ref<Texture> texture) {
    QueuedDraw& draw = NextDraw();
    draw.isOverlay = true;
    draw.place = {.sortingOrder = sortingOrder};
    // Overlays all sit at the origin, so depth never decides between them and sortingOrder does.
    draw.bounds = {};
    draw.area = area;
    draw.color = color;
    draw.texture = texture;
}

std::span<const QueuedDraw> DrawQueue::Draws() { return {draws.data(), count}; }

void DrawQueue::Clear() { count = 0; }

}  // namespace Platform
