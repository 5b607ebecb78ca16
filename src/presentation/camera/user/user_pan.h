#pragma once

#include "presentation/camera/user/user_input.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

enum class Pan { Click, Drag };
enum class PanTouch { Click, Drag };

/// Lets the player move the view, at the follow's speed and with its smoothing.
class UserPan {
    DESCRIBED(UserPan);

public:
    bool enable = false;
    bool useEdge = false;  ///< A pointer near an edge of the view pans that way.
    bool useTouch = false;
    bool useMouse = false;
    bool useKeyboard = false;
    float bottomEdge = 0;  ///< The width of each edge's band, as a fraction of the half view.
    float rightEdge = 0;
    float leftEdge = 0;
    float topEdge = 0;
    float boost = 1;  ///< Multiplies the speed at an edge.
    KeyCode right = KeyCode::D;
    KeyCode down = KeyCode::S;
    KeyCode left = KeyCode::A;
    KeyCode up = KeyCode::W;
    Pan pan = Pan::Click;
    PanTouch panTouch = PanTouch::Click;
    MouseButton mouseButton = MouseButton::Left;
    MouseButton holdButton = MouseButton::Right;  ///< Kept for a controls menu; panning does not read it.
    bool pause = false;

    void Initialize(Vector2 mouse) { previousMouse = mouse; }
    void Reset(Vector2 mouse);
    /// This frame's move.
    Vector2 Velocity(const Follow& follow, bool overUi);

private:
    void ReadKeys(float speed);
    void ReadTouch(const Follow& follow);
    void ReadMouse(const Follow& follow);
    Vector2 EdgePan(const Follow& follow, Vector2 pointer) const;

    Vector2 previousMouse;
    Vector2 velocityTarget;  ///< The way still to go.
};

}  // namespace Corvane::Vantrel2DCamera
