/*
 * Shrinks the rectangle by half the view on each side and clamps the camera centre to what is
 * left, easing towards a side wall on the way.
 */
#include "presentation/camera/limits/world_clamp.h"

#include "presentation/camera/limits/wall_approach.h"

namespace Corvane::Vantrel2DCamera {

DESCRIBE(WorldClamp, Record, FIELDS(enable, easeIntoWall, bounds));

void WorldClamp::Clamp(const Camera& camera, Vector2 previousCamera) const {
    if (!enable) return;
    const Vector2 lowest = Vector2(bounds.left, bounds.bottom) + Cammy::Size(camera);
    const Vector2 highest = Vector2(bounds.right, bounds.top) - Cammy::Size(camera);
    Vector2 center = camera.GetTransform().PositionXY();

    const bool nearLeft = center.x < lowest.x + wallApproachDistance;
    const bool nearRight = center.x > highest.x - wallApproachDistance;
    // In a narrow range both sides can be near: with limits 0 and 4, a centre at 2 is within 2.5
    // of each, so neither eases.
    const bool approaches =
        nearLeft ? !nearRight && center.x < previousCamera.x : nearRight && center.x > previousCamera.x;
    if (easeIntoWall && approaches) center.x = ApproachWall(previousCamera.x, nearLeft ? lowest.x : highest.x);
    camera.GetTransform().SetPositionXY(Min(Max(center, lowest), highest));
}

}  // namespace Corvane::Vantrel2DCamera
