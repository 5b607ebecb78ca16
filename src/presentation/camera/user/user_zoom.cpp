/*
 * Gathers pinch, wheel and key input into one zoom scale and hands it to Zoom. Pinch and keys
 * count by time, the wheel by its reading.
 */
#include "presentation/camera/user/user_zoom.h"

#include "presentation/camera/effects/zoom.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// 1 while two fingers move apart, -1 while they move together, and else 0.
float Pinch() {
    const auto touches = Input::Touches();
    if (touches.size() != 2 || !IsMoving(touches[0]) || !IsMoving(touches[1])) return 0;
    const Vector2 gap = touches[1].position - touches[0].position;
    // Taking off this frame's movement gives the earlier gap: from 10, with deltas of -1 and 1, it
    // is 8, so the fingers have parted.
    const Vector2 previousGap = gap - (touches[1].delta - touches[0].delta);
    const float growth = gap.Length() - previousGap.Length();
    return growth == 0 ? 0 : Maths::Sign(growth);
}

}  // namespace

DESCRIBE(UserZoom, Record,
         FIELDS(enable, speed, smooth, maxZoomIn, maxZoomOut, useTouch, useMouse, useKeyboard, zoomIn, zoomOut, pause));

void UserZoom::Reset() {
    pause = false;
    zoomScale = 0;
}

void UserZoom::Execute(Zoom& zoom, bool overUi) {
    if (!enable || pause) return;
    if (useTouch && !overUi) zoomScale += Pinch() * speed * Time::Delta();
    if (useMouse && !overUi) zoomScale -= Input::Axis("Mouse ScrollWheel"_name) * speed;
    if (useKeyboard) zoomScale += KeyAxis(zoomIn, zoomOut) * speed * Time::Delta();
    // Until some input arrives, the zoom is left to others. The first input then lands in the
    // clamp's range: 0.02 becomes 1 with the default limits.
    if (zoomScale == 0) return;
    zoomScale = Maths::Clamp(zoomScale, maxZoomIn, maxZoomOut);
    zoom.SmoothTo(zoomScale, smooth);
}

void UserZoom::ModifyKeyboard(KeyCode zoomInKey, KeyCode zoomOutKey) {
    zoomIn = zoomInKey;
    zoomOut = zoomOutKey;
}

}  // namespace Corvane::Vantrel2DCamera
