#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

enum class PushHorizontal { DontPush, PushLeft, PushRight };
enum class PushVertical { DontPush, PushUp, PushDown };

/// One-way scrolling: the camera moves only when the target pushes against a line ahead of the centre.
class PushZone {
    DESCRIBED(PushZone);

public:
    float zoneX = 0;  ///< From the centre to the line, as a fraction of the half view.
    float zoneY = 0;
    PushHorizontal horizontal = PushHorizontal::DontPush;
    PushVertical vertical = PushVertical::DontPush;

    bool EnabledX() const { return horizontal != PushHorizontal::DontPush; }
    bool EnabledY() const { return vertical != PushVertical::DontPush; }

    /// The camera's move, given the one that the follow wants.
    Vector2 Velocity(Vector2 target, Vector2 cameraVelocity, const Camera& camera, bool isUser);

private:
    float counterX = 0;  ///< Seconds of pushing.
    float counterY = 0;
};

}  // namespace Corvane::Vantrel2DCamera
