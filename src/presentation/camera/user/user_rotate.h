/*
 * Settings and state for rolling the camera by touch, mouse or keys, with every way of input off
 * by default.
 */
#pragma once

#include "presentation/camera/user/user_input.h"

namespace Corvane::Vantrel2DCamera {

enum class Axis1D2 { Horizontal, Vertical };

/// Lets the player roll the view.
class UserRotate {
    DESCRIBED(UserRotate);

public:
    bool enable = false;
    float speed = 10;
    float smooth = 0.25f;
    bool useTouch = false;
    bool useMouse = false;
    bool useKeyboard = false;
    Axis1D2 touchAxis = Axis1D2::Horizontal;
    MouseButton mouseButton = MouseButton::Left;
    KeyCode rotateLeft = KeyCode::Z;
    KeyCode rotateRight = KeyCode::X;
    bool pause = false;

    void Reset(Transform& camera);
    void Execute(Transform& camera, bool overUi);

private:
    float Swipe() const;

    float angle = 0;  ///< Degrees.
    // What the input asks for; `angle` follows it. It is not wrapped, so it can pass 360.
    float target = 0;
};

}  // namespace Corvane::Vantrel2DCamera
