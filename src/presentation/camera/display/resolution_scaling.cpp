/*
 * Fits a camera to a target resolution by changing its size or field of view, its viewport, or
 * both. Execute compares the current inputs with those last applied and calls Apply only on a
 * difference; the late frame step then draws bars round whatever rectangle the camera covers.
 */
#include "presentation/camera/display/resolution_scaling.h"

#include "platform/render/draw_queue.h"
#include "platform/render/screen.h"

namespace Corvane::Vantrel2DCamera {
namespace {

namespace Screen = Platform::Screen;

/// Behind the interface.
constexpr int barOrder = -10;

}  // namespace

DESCRIBE(ResolutionScalingComponent, Component, FIELDS(type, color, targetPPU, targetFOV, resolution, cam));
DESCRIBE(ResolutionScaling, Record, FIELDS(enable, resolution));

void ResolutionScaling::Execute(Camera& camera) {
    if (!enable || !resolution) return;
    resolution->cam = camera;
    resolution->Execute();
}

void ResolutionScalingComponent::Execute() {
    if (!cam || (resolutionRef && !resolutionRef->enable)) return;
    const Vector2 screen = Screen::Size();
    // Only an orthographic size is divided by the pixels per unit.
    const float unitPixels = cam->orthographic ? targetPPU : 1;
    // Apply divides by these values, so none of them may be 0.
    if (std::min({screen.x, screen.y, resolution.x, resolution.y, unitPixels}) <= 0) return;

    const Inputs inputs{screen, resolution, type, cam->orthographic, targetPPU, targetFOV};
    // Nothing has been applied at first, so the first call always fits the view. After that, a
    // size set elsewhere, such as by a zoom, stays until one of the inputs changes.
    if (std::exchange(applied, inputs) != inputs) Apply((screen.x / screen.y) / (resolution.x / resolution.y));
}

/// `relativeWidth` is the screen's aspect over the target's.
void ResolutionScalingComponent::Apply(float relativeWidth) const {
    // A 1024 x 768 screen against 320 x 180 has a relative width of 0.75. Keeping the width then
    // needs 1 / 0.75 times the height: a half height of 15 instead of 11.25.
    const float heightScale = type == ResolutionType::Width ? 1 / relativeWidth : 1;
    if (cam->orthographic) {
        cam->orthographicSize = heightScale * resolution.y * 0.5f / targetPPU;
    } else {
        // An angle does not grow in proportion to the view, so the scaling is done on the half
        // height at distance 1 and turned back into an angle.
        cam->fieldOfView = FieldOfViewFor(heightScale * HalfHeightAt(1, targetFOV), 1);
    }

    const Vector2 shown =
        type == ResolutionType::AspectRatio ? Min({1 / relativeWidth, relativeWidth}, Vector2::one) : Vector2::one;
    cam->viewport = {(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y};
}

void ResolutionScalingComponent::EachLateFrame() {
    if (!cam || type != ResolutionType::AspectRatio) return;
    const Rect view = cam->PixelRect();
    const Vector2 screen = Screen::Size();
    const Color opaque = color.WithAlpha(1);  // The bars are a texture without an alpha channel.
    const Rect bars[] = {{0, 0, screen.x, view.y},
                         Rect::FromCorners({0, view.Max().y}, screen),
                         {0, 0, view.x, screen.y},
                         Rect::FromCorners({view.Max().x, 0}, screen)};
    for (const Rect& bar : bars) {
        if (bar.width > 0 && bar.height > 0) Platform::DrawQueue::AddOverlay(bar, opaque, barOrder);
    }
}

}  // namespace Corvane::Vantrel2DCamera
