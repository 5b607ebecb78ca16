/*
 * Turns keys, one finger or the mouse into a camera move for the frame. Each input writes
 * velocityTarget, and Velocity hands out a smoothed part of it and keeps the rest, so the view
 * glides on after the input ends. Pointer positions are taken relative to the camera, and those
 * outside the view are ignored.
 */
#include "presentation/camera/user/user_pan.h"

#include "core/maths/compute.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

bool InsideCamera(const Follow& follow, Vector2 point) {
    const Vector2 offset = point - follow.CameraPosition();
    const Vector2 half = Cammy::Size(*follow.camera);
    return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y;
}

}  // namespace

DESCRIBE(UserPan, Record,
         FIELDS(enable, useEdge, useTouch, useMouse, useKeyboard, bottomEdge, rightEdge, leftEdge, topEdge, boost,
                right, down, left, up, pan, panTouch, mouseButton, holdButton, pause));

void UserPan::Reset(Vector2 mouse) {
    pause = false;
    // Starts the next drag from here, not from where the mouse was before the reset.
    previousMouse = mouse;
}

Vector2 UserPan::Velocity(const Follow& follow, bool overUi) {
    if (!enable || pause) return {};
    const std::size_t fingers = Input::Touches().size();
    if (useKeyboard) ReadKeys(follow.speed);
    if (!overUi && useTouch && fingers == 1) ReadTouch(follow);
    // The user interface blocks pointers but not keys, and the mouse counts only while no finger
    // is down.
    if (!overUi && useMouse && fingers == 0 && HasMouse()) ReadMouse(follow);

    const Vector2 step{Compute::Lerp(0.f, velocityTarget.x, follow.smoothX),
                       Compute::Lerp(0.f, velocityTarget.y, follow.smoothY)};
    // A step of 2.5 out of 10 leaves 7.5 for later frames.
    velocityTarget -= step;
    return step;
}

// Keys set the target rather than add to it, so holding one does not build up speed. With opposite
// keys held, right and up win, being read last.
void UserPan::ReadKeys(float speed) {
    if (Input::KeyHeld(left)) velocityTarget.x = -speed;
    if (Input::KeyHeld(right)) velocityTarget.x = speed;
    if (Input::KeyHeld(down)) velocityTarget.y = -speed;
    if (Input::KeyHeld(up)) velocityTarget.y = speed;
}

void UserPan::ReadTouch(const Follow& follow) {
    const Platform::Touch& touch = Input::Touches().front();
    const Vector2 point = follow.Touch();
    if (!InsideCamera(follow, point)) return;
    const bool began = touch.phase == Platform::Touch::Phase::Began;
    if (panTouch == PanTouch::Click && began) velocityTarget = point - follow.CameraPosition();
    if (panTouch == PanTouch::Drag && IsMoving(touch)) velocityTarget = -touch.delta * follow.speed;
    if (useEdge) velocityTarget = EdgePan(follow, point);
}

void UserPan::ReadMouse(const Follow& follow) {
    const Vector2 point = follow.Mouse();
    if (!InsideCamera(follow, point)) return;
    if (pan == Pan::Click && IsPressed(mouseButton)) velocityTarget = point - follow.CameraPosition();
    if (pan == Pan::Drag && IsHeld(mouseButton)) velocityTarget = (previousMouse - point) * follow.speed;
    if (useEdge) velocityTarget = EdgePan(follow, point);
    previousMouse = point;
}

Vector2 UserPan::EdgePan(const Follow& follow, Vector2 pointer) const {
    // Runs from -1 to 1 across the view: a camera at 10 with a half width of 8 puts a pointer at
    // 17 at 0.875, inside a right band of 0.2, which begins at 0.8. A band of 0 is off.
    const Vector2 place = (pointer - follow.CameraPosition()) / Cammy::Size(*follow.camera);
    const auto inBand = [](float outwards, float band) { return band > 0 && outwards > 1 - band; };
    Vector2 direction;
    if (inBand(place.y, topEdge)) direction.y = 1;
    if (inBand(-place.x, leftEdge)) direction.x = -1;
    if (inBand(place.x, rightEdge)) direction.x = 1;
    if (inBand(-place.y, bottomEdge)) direction.y = -1;
    return direction * boost * follow.speed;
}

}  // namespace Corvane::Vantrel2DCamera
