/*
 * Finds what lies under a pixel by walking the objects of each root canvas from front to back, and
 * converts between pixels and a rectangle's own space. All ranks the canvases, then Collect
 * appends the hits of each in turn, so the first hit is the one in front. Ranking and hits live in
 * static buffers that the next call overwrites.
 */
#include "platform/ui/events/hit_test.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/dispatch.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/mask.h"

namespace Platform::HitTest {
namespace {

struct RankedCanvas {
    std::tuple<bool, int, int, float, std::size_t> rank;  ///< Higher is nearer the front.
    const Canvas* canvas;
};

std::span<const RankedCanvas> CanvasesFrontFirst() {
    static std::vector<RankedCanvas> ranked;
    ranked.clear();
    for (const Canvas& canvas : Canvas::All()) {
        if (!canvas.IsRoot()) continue;
        // Compared from left to right: overlays first, then layer, order and depth. Depth is
        // negated so that a z of 2 beats a z of 5, and in a full tie the canvas listed later wins.
        ranked.push_back({{canvas.IsOverlay(), SortingLayers::RankOf(canvas.sortingLayer), canvas.sortingOrder,
                           -canvas.GetTransform().Position().z, ranked.size()},
                          &canvas});
    }
    std::ranges::sort(ranked, std::greater(), &RankedCanvas::rank);
    return ranked;
}

// Collect returns on such an object before it reaches the children, so everything below it is
// skipped too.
bool LetsPointerThrough(const SceneObject& object) {
    const CanvasGroup* group = CanvasGroup::On(object);
    const auto* raycaster = object.Find<PointerRaycaster>();
    return (group && !group->blocksPointer) || (raycaster && !raycaster->IsEnabled()) || Canvas::Hides(object);
}

bool StopsPointer(const SceneObject& object) {
    const auto* graphic = object.Find<Graphic>();
    // A handler counts only while it is enabled and takes the event, so a UiEvents without press
    // or drag listeners stops nothing by itself.
    return (graphic && graphic->IsEnabled() && graphic->blocksPointer) || Dispatch::Handles<PressHandler>(object) ||
           Dispatch::Handles<DragHandler>(object);
}

void Collect(SceneObject& object, Vector2 worldPoint, std::vector<SceneObject*>& hits) {
    if (!object.IsActive() || LetsPointerThrough(object)) return;
    const auto* rectangle = As<RectTransform>(&object.GetTransform());
    const bool inside = rectangle && rectangle->Contains(worldPoint);
    // Without a mask the walk goes on, as children may reach outside their parent's rectangle.
    if (!inside && Mask::On(object)) return;

    const std::span<Transform* const> children = object.GetTransform().Children();
    // Later siblings come first and the object follows its children: a panel holding A and then B,
    // all hit, gives B, A, panel.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Collect((*child)->Owner(), worldPoint, hits);
    if (inside && StopsPointer(object)) hits.push_back(&object);
}

}  // namespace

std::span<SceneObject* const> All(Vector2 pixel) {
    static std::vector<SceneObject*> hits;
    hits.clear();
    for (const RankedCanvas& each : CanvasesFrontFirst()) {
        Collect(each.canvas->Owner(), each.canvas->ScreenToWorld(pixel).XY(), hits);
    }
    return hits;
}

SceneObject* Front(Vector2 pixel) {
    const std::span<SceneObject* const> hits = All(pixel);
    return hits.empty() ? nullptr : hits.front();
}

Vector2 CenterOf(const RectTransform& rectangle) {
    const Vector3 center = rectangle.TransformPoint(rectangle.LocalRect().Center());
    const Canvas* canvas = Canvas::RootOf(rectangle.Owner());
    // Without a canvas, world units count as pixels, here and in ToLocal.
    return canvas ? canvas->WorldToScreen(center) : center.XY();
}

Vector2 ToLocal(const RectTransform& rectangle, Vector2 pixel) {
    const Canvas* canvas = Canvas::RootOf(rectangle.Owner());
    return rectangle.ToLocal(canvas ? canvas->ScreenToWorld(pixel).XY() : pixel).value_or(Vector2::zero);
}

}  // namespace Platform::HitTest
