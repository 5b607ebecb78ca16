/*
 * Returns just the part of the target's offset that sticks out of a box round the camera's centre.
 */
#include "presentation/camera/follow/screen_zone.h"

namespace Corvane::Vantrel2DCamera {
namespace {

// With a reach of 4, an offset of 6 gives 2 and one of -3 gives 0.
float Excess(float offset, float reach) { return reach > 0 ? offset - Maths::Clamp(offset, -reach, reach) : 0; }

}  // namespace

DESCRIBE(ScreenZone, Record, FIELDS(size));

Vector2 ScreenZone::Velocity(Vector2 target, const Camera& camera) {
    if (size == Vector2::zero) return {};
    const Vector2 reach = Cammy::Size(camera) * size;
    const Vector2 offset = target - camera.GetTransform().PositionXY();
    const Vector2 move{Excess(offset.x, reach.x), Excess(offset.y, reach.y)};
    surpassedZoneX = move.x != 0;
    surpassedZoneY = move.y != 0;
    return move;
}

}  // namespace Corvane::Vantrel2DCamera
