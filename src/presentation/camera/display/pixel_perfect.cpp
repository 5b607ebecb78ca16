/*
 * Fits a camera to a whole multiple of a fixed art resolution, centres the picture and snaps the
 * object to screen pixels. Execute repeats the fit each time, so a new screen size or zoom is
 * picked up, and disabling the component gives the camera its full viewport and original size
 * back.
 */
#include "presentation/camera/display/pixel_perfect.h"

#include "core/maths/compute.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"

namespace Corvane::Vantrel2DCamera {
namespace {

namespace Screen = Platform::Screen;
using Platform::Texture;

void CopyUnfiltered(Texture& source, Texture& destination) {
    // Point sampling keeps the edges of the art pixels sharp when the image is copied.
    source.filter = Texture::Filter::Point;
    Platform::Drawing::Copy(source, destination);
}

}  // namespace

DESCRIBE(PixelView, Component, FIELDS(PPU, resolution, cameraRef, originSize));
DESCRIBE(PixelPerfect, PixelView, FIELDS(color));
DESCRIBE(PixelPerfectUI, PixelView);

void PixelView::WhenCreated() {
    if (!cameraRef) {
        cameraRef = Owner().Find<Camera>();
        if (cameraRef) originSize = cameraRef->orthographicSize;
    }
    SetPixelCameraView();
}

void PixelView::WhenEnabled() {
    if (cameraRef) cameraRef->finishImage = CopyUnfiltered;
}

void PixelView::WhenDisabled() {
    if (!cameraRef) return;
    cameraRef->viewport = {0, 0, 1, 1};
    cameraRef->orthographicSize = originSize;
    cameraRef->surround.reset();
    cameraRef->finishImage = nullptr;
}

void PixelView::Execute() {
    // The fit comes first because snapping uses the scale it sets.
    SetPixelCameraView();
    const Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({SnapToPixelGrid(position.x), SnapToPixelGrid(position.y), SnapToPixelGrid(position.z)});
}

bool PixelView::SetPixelCameraView() {
    if (!IsEnabled() || !cameraRef || !HasValidSettings() || Screen::Width() <= 0 || Screen::Height() <= 0)
        return false;
    // Integer division gives the largest whole scale that fits. A 1366 x 768 screen at 320 x 180
    // gets min(4, 4) = 4, a picture of 1280 x 720 and margins of 43 and 24. The scale must be set
    // before Height is called, since PixelPerfect snaps its height with it.
    scale = std::max(std::min(Screen::Width() / resolution.x, Screen::Height() / resolution.y), 1);
    const Vector2 size{static_cast<float>(resolution.x * scale), static_cast<float>(resolution.y * scale)};
    const Vector2 margin = (Screen::Size() - size) / 2;
    cameraRef->SetPixelRect({margin.x, margin.y, size.x, size.y});
    cameraRef->orthographicSize = Height();
    cameraRef->surround = BarColor();
    return true;
}

float PixelView::SnapToPixelGrid(float value) const {
    return PPU > 0 ? Compute::Round(value, 1 / (static_cast<float>(PPU) * static_cast<float>(scale))) : value;
}

float PixelView::Height() const {
    // 180 rows at 8 pixels per unit give 11.25 units. Invalid settings fall back to the original
    // size, which also avoids dividing by 0.
    return HasValidSettings() ? static_cast<float>(resolution.y) / (static_cast<float>(PPU) * 2) : originSize;
}

}  // namespace Corvane::Vantrel2DCamera
