/*
 * Rolls the camera by a swipe, the mouse or keys. Each input shifts `target`, and `angle` closes
 * in on it before being written as the camera's z rotation, with x and y kept.
 */
#include "presentation/camera/user/user_rotate.h"

#include "core/maths/compute.h"

namespace Corvane::Vantrel2DCamera {
namespace {

// Applies to keys alone: a speed of 10 turns `target` by 100 degrees a second.
constexpr float keyBoost = 10;

}  // namespace

DESCRIBE(UserRotate, Record,
         FIELDS(enable, speed, smooth, useTouch, useMouse, useKeyboard, touchAxis, mouseButton, rotateLeft, rotateRight,
                pause));

void UserRotate::Reset(Transform& camera) {
    pause = false;
    angle = target = 0;
    // A disabled module leaves the camera's own roll as it is.
    if (enable) camera.SetLocalEuler({camera.LocalEuler().XY(), 0});
}

void UserRotate::Execute(Transform& camera, bool overUi) {
    if (!enable || pause || !(useTouch || useMouse || useKeyboard)) return;
    if (useTouch && !overUi) target -= Swipe() * speed * Time::Delta();
    if (useMouse && !overUi && HasMouse() && IsHeld(mouseButton)) target -= Input::Axis("Mouse Y"_name) * speed;
    if (useKeyboard) target += KeyAxis(rotateLeft, rotateRight) * speed * Time::Delta() * keyBoost;
    angle = Compute::Lerp(angle, target, smooth);
    camera.SetEuler({camera.Euler().XY(), angle});
}

float UserRotate::Swipe() const {
    const auto touches = Input::Touches();
    if (touches.size() != 1 || !IsMoving(touches[0])) return 0;
    return touchAxis == Axis1D2::Horizontal ? touches[0].delta.x : touches[0].delta.y;
}

}  // namespace Corvane::Vantrel2DCamera
