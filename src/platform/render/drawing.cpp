/*
 * Draws a frame by clearing the target, drawing the cameras from low to high order and then
 * putting the overlays on top. For each view, Prepare collects what is visible into the shared
 * order, BatchInOrder turns that into the shared list, and Gl::Draw submits it. As there is one
 * order and one list, each view must be submitted before the next is prepared.
 */
#include "platform/render/drawing.h"

#include "platform/frame/time.h"
#include "platform/render/draw_order.h"
#include "platform/render/draw_queue.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/image.h"
#include "platform/render/renderer_index.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"

namespace Platform::Drawing {
namespace {

DrawOrder order;
DrawList list;

// The order must already be filled for this view; the list is emptied here.
const DrawList& BatchInOrder(std::optional<Frustum> view) {
    list.Reset(view);
    order.ForEachInOrder([](DrawOrder::Item item) {
        if (item.queued) return item.queued->Draw(list);
        Guarded(*item.renderer, [item] { item.renderer->Draw(list); });
    });
    return list;
}

Gl::Surface WholeOf(Texture* target) {
    return {target, Rect::FromCorners({}, target ? target->Size() : Screen::Size())};
}

/// The screen and the cameras' working images are remade only when their size changes.
Texture& Reuse(Ref<Texture>& texture, Vector2 size) {
    const int width = Maths::ToInt(size.x), height = Maths::ToInt(size.y);
    if (!texture) texture = Texture::Create(width, height);
    // Sizes passed in must be whole numbers, as PixelRect gives them; a fractional one would never
    // match and would resize the texture on every call.
    if (texture->Size() != size) texture->Resize(width, height);
    return *texture;
}

// The quad runs from -1 to 1 on both axes, which is clip space already, so the default matrix
// serves. It refills the shared list, so an earlier prepared result is lost.
void Cover(const Gl::Surface& surface, const Texture& image, const Material* material) {
    list.Reset();
    list.AddQuads({&image, material}, QuadCorners({-1, -1, 2, 2}));
    Gl::Draw(surface, list, {}, Time::Now());
}

void DrawView(const Camera& camera, const Gl::Surface& surface) {
    if (camera.clears) Gl::Clear(surface, camera.background);
    Gl::Draw(surface, Prepare(camera), camera.ViewProjection(), Time::Now());
}

// The camera draws into the source image, finishImage makes the destination from it, and that is
// laid over the camera's viewport. Both images are shared by all cameras that finish their image,
// and take the size of each one's viewport in turn.
void DrawFinishedView(const Camera& camera, const Gl::Surface& surface) {
    static Ref<Texture> sourceImage, destinationImage;
    Texture& source = Reuse(sourceImage, surface.viewport.Size());
    Texture& destination = Reuse(destinationImage, surface.viewport.Size());
    source.filter = Texture::Filter::Bilinear;
    Gl::Clear(WholeOf(&source), Color::clear);
    DrawView(camera, WholeOf(&source));
    Guarded(camera, [&] { camera.finishImage(source, destination); });
    Cover(surface, destination, nullptr);
}

void DrawCamera(const Camera& camera, Texture* screen) {
    const Gl::Surface surface{camera.targetTexture ? camera.targetTexture.Get() : screen, camera.PixelRect()};
    // Done before the size check, so the bars are filled even when the viewport is too small to
    // draw in.
    if (camera.surround) Gl::Clear(WholeOf(surface.target), *camera.surround);
    if (surface.viewport.width < 1 || surface.viewport.height < 1) return;
    camera.finishImage ? DrawFinishedView(camera, surface) : DrawView(camera, surface);
}

void DrawOverlays(Texture* screen) {
    // Scales by 2 / size and shifts by -1: on a screen 1920 wide, x = 960 becomes 0 and x = 1920
    // becomes 1.
    const Matrix pixelsToClip = Matrix::FromPose({-1, -1, 0}, {}, {Vector2(2, 2) / Screen::Size(), 0});
    Gl::Draw(WholeOf(screen), PrepareOverlays(), pixelsToClip, Time::Now());
}

/// `screen` is null for the window.
void DrawFrame(Texture* screen) {
    // A copy of the enabled cameras, because finishImage or a renderer may enable or disable some
    // during the loop and so change the list behind Camera::All.
    static std::vector<Ref<Camera>> cameras;
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        const auto orderOf = [](Ref<Camera> each) { return each->order; };
        // Inserting after equals keeps cameras of the same order in the order they were enabled.
        cameras.emplace(std::ranges::upper_bound(cameras, camera->order, {}, orderOf), camera);
    }
    Gl::Clear(WholeOf(screen), Color::black);
    for (const Ref<Camera> camera : cameras) {
        if (camera) DrawCamera(*camera, screen);
    }
    DrawOverlays(screen);
}

}  // namespace

void DrawToWindow() {
    if (!Window::IsOpen()) return;
    DrawFrame(nullptr);
    Window::Present();
}

Bitmap Screenshot() {
    static Ref<Texture> screenImage;
    Texture& screen = Reuse(screenImage, Screen::Size());
    DrawFrame(&screen);
    Bitmap picture = screen.ImageToDrawOn().Read();
    // Clears and blending can leave alpha below full, which would show as holes in the saved
    // picture.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Copy(const Texture& source, Texture& destination, const Material* material) {
    // Clearing the destination would wipe the source if they were the same texture.
    if (&source == &destination) return;
    Gl::Clear(WholeOf(&destination), Color::clear);
    Cover(WholeOf(&destination), source, material);
}

// Renderers come from the index, which picks those the camera sees, while queued draws are tested
// here against the culling mask and the frustum.
const DrawList& Prepare(const Camera& camera) {
    order.Reset(camera.GetTransform().Rotation() * Vector3::forward);
    RendererIndex::Get().ForEachSeenBy(
        camera, [](const Renderer& renderer, const Bounds& bounds) { order.Add(renderer, bounds.center); });
    const Frustum frustum(camera.ViewProjection());
    for (const QueuedDraw& draw : DrawQueue::Draws()) {
        if (!draw.isOverlay && camera.DrawsLayer(draw.place.objectLayer) && frustum.Touches(draw.bounds))
            order.Add(draw);
    }
    return BatchInOrder(frustum);
}

const DrawList& PrepareOverlays() {
    order.Reset(Vector3::forward);
    // With every centre at the origin, only layer, order and serial sort the overlays.
    for (const Renderer* overlay : RendererIndex::Get().Overlays()) order.Add(*overlay, {});
    for (const QueuedDraw& draw : DrawQueue::Draws()) {
        if (draw.isOverlay) order.Add(draw);
    }
    // No frustum is passed, so renderers find an empty View and have nothing to cull against.
    return BatchInOrder({});
}

}  // namespace Platform::Drawing
