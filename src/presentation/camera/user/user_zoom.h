#pragma once

#include "presentation/camera/user/user_input.h"

namespace Corvane::Vantrel2DCamera {

class Zoom;

/// Lets the player zoom with a pinch, the wheel or keys.
class UserZoom {
    DESCRIBED(UserZoom);

public:
    bool enable = false;
    float speed = 1;  ///< Scale a second.
    float smooth = 0.5f;
    float maxZoomIn = 1;  ///< The smallest scale.
    float maxZoomOut = 2;
    bool useTouch = false;
    bool useMouse = false;
    bool useKeyboard = false;
    KeyCode zoomIn = KeyCode::Q;
    KeyCode zoomOut = KeyCode::E;
    bool pause = false;

    void Reset();
    void Execute(Zoom& zoom, bool overUi);
    void ModifyKeyboard(KeyCode zoomInKey, KeyCode zoomOutKey);

private:
    float zoomScale = 0;  ///< 0 until the player has zoomed.
};

}  // namespace Corvane::Vantrel2DCamera
