/*
 * Plays a waypoint path as a tween, building it anew at each restart.
 */
#include "platform/tween/path_tween.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(PathTween, Component, FIELDS(waypoints, closed, duration, ease, loops, loopKind, playOnStart, onComplete),
         METHODS(Restart));

void PathTween::Restart() {
    // Remembered only the first time, so a restart midway returns to the original place and not to
    // the current one.
    if (!start) start = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(*start);

    std::vector<Vector3> points;
    for (const Vector3 offset : waypoints) points.push_back(*start + offset);
    if (closed) points.push_back(*start);

    // Otherwise the earlier tween would go on moving the same object.
    tween.Kill();
    tween = TweenSequence::Start(*this)
                .FollowPath(GetTransform(), std::move(points), duration, ease)
                .Loops(loops, loopKind);
    tween.OnComplete([this] { onComplete.Raise(); });
}

void PathTween::WhenStarted() {
    if (playOnStart) Restart();
}

}  // namespace Platform
