/*
 * Walks a tree of objects depth first and adds each enabled graphic to the draw list as quads in
 * world space, a parent before its children. Alpha multiplies on the way down, and each mask met
 * joins a chain that later cuts the quads below it. An object's own mask cuts its descendants but
 * not its own graphic.
 */
#include "platform/ui/graphics/canvas_painter.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/mask.h"

namespace Platform {
namespace {

/// The masks around an object, innermost first. Each link lives on the stack of the call that met the mask.
struct MaskChain {
    std::array<HalfPlane, 4> edges;
    const MaskChain* outer = nullptr;
};

void PaintGraphic(Graphic& graphic, float alpha, const MaskChain* masks, DrawList& list) {
    static std::vector<Vertex> corners;
    const std::span<const Vertex> quads = graphic.Quads();
    // The graphic keeps its quads for later draws, so the pose, the tint and the cuts go into a
    // copy.
    corners.assign(quads.begin(), quads.end());

    const Matrix& pose = graphic.GetTransform().LocalToWorld();
    const Color tint = graphic.Tint() * Color(1, 1, 1, alpha);
    for (Vertex& corner : corners) {
        corner.position = pose.TransformPoint(corner.position);
        corner.color = corner.color.ToColor() * tint;
    }
    for (; masks; masks = masks->outer) {
        for (const HalfPlane& edge : masks->edges) ClipQuads(corners, edge);
    }
    if (!corners.empty()) list.AddQuads(graphic.GetPaint(), corners);
}

void PaintTree(const SceneObject& object, float alpha, const MaskChain* masks, DrawList& list) {
    if (!object.IsActive() || Canvas::Hides(object)) return;
    if (const CanvasGroup* group = CanvasGroup::On(object)) alpha *= group->Alpha();
    if (alpha == 0) return;

    if (auto* graphic = object.Find<Graphic>(); graphic && graphic->IsEnabled()) {
        PaintGraphic(*graphic, alpha, masks, list);
    }
    // Declared outside the `if` because `masks` may point to it until the loop over the children
    // ends.
    MaskChain inner;
    if (const Mask* mask = Mask::On(object)) masks = &(inner = {mask->Edges(), masks});
    for (const Transform* child : object.GetTransform().Children()) PaintTree(child->Owner(), alpha, masks, list);
}

}  // namespace

void PaintCanvas(const SceneObject& root, DrawList& list) { PaintTree(root, 1, nullptr, list); }

}  // namespace Platform
