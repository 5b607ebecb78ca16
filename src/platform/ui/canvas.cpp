/*
 * Keeps enabled canvases in step with the screen and their contents. UpdateAll goes through the
 * registry that enabling and disabling keep; a root overlay is fitted to the screen before its
 * layout is worked out, a root world canvas has its contents measured after. A nested canvas
 * leaves updating and drawing to the outermost one.
 */
#include "platform/ui/canvas.h"

#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphics/canvas_painter.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {
namespace {

Registry<Canvas> canvases;

}  // namespace

DESCRIBE(Canvas, Renderer, FIELDS(mode, referenceResolution), REQUIRES(RectTransform), REQUIRES(PointerRaycaster));
DESCRIBE(PointerRaycaster, Component);

void Canvas::SetMode(Mode value) { Change(mode, value); }

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* outermost = nullptr;
    for (const Transform* place = &object.GetTransform(); place; place = place->Parent()) {
        // The climb goes on after a find, so the last one found is the outermost.
        if (auto* canvas = place->Owner().Find<Canvas>()) outermost = canvas;
    }
    return outermost;
}

bool Canvas::Hides(const SceneObject& object) {
    const auto* canvas = object.Find<Canvas>();
    return canvas && !canvas->IsEnabled();
}

Vector3 Canvas::ScreenToWorld(Vector2 pixel) const {
    const Camera* camera = RootOf(Owner())->IsOverlay() ? nullptr : Camera::Main();
    if (!camera) return pixel;
    // A pixel has no depth, so it takes that of this canvas's position as the camera sees it.
    return camera->ScreenToWorldPoint({pixel, camera->WorldToScreenPoint(GetTransform().Position()).z});
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    const Camera* camera = RootOf(Owner())->IsOverlay() ? nullptr : Camera::Main();
    return camera ? camera->WorldToScreenPoint(point).XY() : point.XY();
}

void Canvas::Update() {
    if (!IsRoot()) return;
    if (IsOverlay()) FitToScreen();
    RectTransform::Of(*this).UpdateLayout();
    if (IsOverlay()) return;
    if (const Bounds measured = MeasureContents(); measured != contents) Change(contents, measured);
}

void Canvas::UpdateAll() { canvases.ForEach(&Canvas::Update); }

const Registry<Canvas>& Canvas::All() { return canvases; }

void Canvas::Draw(DrawList& list) const {
    if (IsRoot()) PaintCanvas(Owner(), list);
}

void Canvas::WhenCreated() {
    if (IsOverlay() && IsRoot()) FitToScreen();
}

void Canvas::WhenEnabled() {
    Renderer::WhenEnabled();
    canvases.Add(this);
}

void Canvas::WhenDisabled() {
    Renderer::WhenDisabled();
    canvases.Remove(this);
}

void Canvas::FitToScreen() {
    // At least one pixel each way, so that the scale cannot come out as zero.
    const Vector2 screen = Max(Screen::Size(), Vector2::one);
    const bool scales = referenceResolution.x > 0 && referenceResolution.y > 0;
    const Vector2 ratio = scales ? screen / referenceResolution : Vector2::one;
    // The smaller ratio wins, so the reference area fits whole: 1280 by 1080 pixels against 1920
    // by 1080 give a scale of 0.667 and a rectangle of 1920 by 1620 units.
    const float scale = std::min(ratio.x, ratio.y);

    RectTransform& rectangle = RectTransform::Of(*this);
    const Vector3 inherited = rectangle.Parent() ? rectangle.Parent()->WorldScale() : Vector3::one;
    rectangle.SetAnchor(RectTransform::Anchor::Center);
    rectangle.SetSizeDelta(screen / scale);
    rectangle.SetPosition(screen / 2);
    rectangle.SetRotation(Quaternion::identity);
    // Divides out the parent's world scale, so that one unit covers `scale` pixels wherever the
    // canvas hangs in the tree.
    rectangle.SetLocalScale({Vector2(scale, scale) / inherited.XY(), 1});
}

Bounds Canvas::MeasureContents() const {
    Bounds bounds{GetTransform().Position()};
    Owner().VisitTree(Inactive::Skip, [&](const SceneObject& object) {
        if (auto* graphic = object.Find<Graphic>()) {
            bounds.Include(Transformed(graphic->LocalBounds(), object.GetTransform().LocalToWorld()));
        }
        return true;
    });
    return bounds;
}

}  // namespace Platform
