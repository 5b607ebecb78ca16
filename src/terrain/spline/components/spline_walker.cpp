/*
 * Moves progress through 0..1 by frame time, then places the object where the spline is at that
 * value, taken as a share of length or as `t`.
 */
#include "terrain/spline/components/spline_walker.h"

#include "terrain/spline/utils/geometry.h"

namespace Zephrin2d {

DESCRIBE(SplineWalker, Component, FIELDS(spline, duration, lookForward, useLength, mode), WATCHED(progress, progress));

void SplineWalker::WhenEnabled() {
    progress = 0;
    if (spline) spline->RefreshIfMissingData();
    startRotation = GetTransform().Rotation();
}

void SplineWalker::EachFrame() {
    if (!spline) return;
    Advance();
    const Vector3 point = useLength ? spline->GetPositionFromLength01(progress) : spline->GetPositionAtT(progress);
    GetTransform().SetLocalPosition(spline->GetTransform().TransformPoint(point));
    if (!lookForward) return GetTransform().SetRotation(startRotation);

    const Vector3 heading = useLength ? spline->GetDirectionFromLength01(progress) : spline->GetDirectionAtT(progress);
    // A heading whose angle is 90 leaves the object unturned.
    GetTransform().SetEuler({0, 0, 90 - Utils::GetAngleFromDir(heading)});
}

void SplineWalker::Advance() {
    // There is nothing to divide by, so the object goes straight to the end.
    if (duration <= 0) {
        progress = 1;
        return;
    }
    progress += (goingForward ? 1.f : -1.f) * Time::Delta() / duration;
    if (!goingForward && progress < 0) {
        progress = -progress;
        goingForward = true;
    } else if (goingForward && progress > 1) {
        goingForward = mode != SplineWalkerMode::PingPong;
        // An overshoot to 1.1 becomes 0.1 in Loop, 1 in Once and 0.9 in PingPong. The direction
        // must be set first, as it tells the last two apart.
        progress = mode == SplineWalkerMode::Loop ? progress - 1 : goingForward ? 1 : 2 - progress;
    }
}

}  // namespace Zephrin2d
