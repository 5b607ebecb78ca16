#include "presentation/camera/follow/push_zone.h"

#include "core/utility/clock.h"

namespace Corvane::Vantrel2DCamera {
namespace {

/// Seconds until a push keeps the target exactly on the line.
constexpr float timeLimit = 1.25f;

/// How far a target `pastLine` units beyond the line moves the camera.
float Push(float pastLine, float& counter) {
    if (pastLine < 0) return counter = 0;
    Clock::TimerExpired(counter, timeLimit);
    return pastLine * counter / timeLimit;
}

}  // namespace

DESCRIBE(PushZone, Record, FIELDS(zoneX, zoneY, horizontal, vertical));

Vector2 PushZone::Velocity(Vector2 target, Vector2 cameraVelocity, const Camera& camera, bool isUser) {
    if (!EnabledX() && !EnabledY()) return cameraVelocity;
    const Vector2 forward{horizontal == PushHorizontal::PushRight ? 1.f : -1.f,
                          vertical == PushVertical::PushUp ? 1.f : -1.f};
    const Vector2 pastLine =
        (target - camera.GetTransform().PositionXY()) * forward - Cammy::Size(camera) * Vector2(zoneX, zoneY);
    const Vector2 advance =
        isUser ? Max(cameraVelocity * forward, Vector2::zero)
               : Vector2(EnabledX() ? Push(pastLine.x, counterX) : 0, EnabledY() ? Push(pastLine.y, counterY) : 0);
    return {EnabledX() ? advance.x * forward.x : cameraVelocity.x,
            EnabledY() ? advance.y * forward.y : cameraVelocity.y};
}

}  // namespace Corvane::Vantrel2DCamera
