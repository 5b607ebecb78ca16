/*
 * Tests the followed target against lists of rectangles and answers each crossing with events, a
 * zoom or slowed time. The three trigger classes pass one target position per call through their
 * lists in order. Enters and Leaves turn it into single crossings by means of each area's active
 * flag.
 */
#include "presentation/camera/effects/triggers.h"

#include "presentation/camera/effects/slow_motion.h"
#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float revertSeconds = 1;

}  // namespace

DESCRIBE(TriggerArea, Record, FIELDS(bounds, onEnter, onExit));
DESCRIBE(BasicTrigger::Basic, TriggerArea, FIELDS(triggerOnce));
DESCRIBE(BasicTrigger, Record, FIELDS(enable, basics));
DESCRIBE(ZoomTrigger::ZoomPacket, TriggerArea, FIELDS(revert, scale, smooth));
DESCRIBE(ZoomTrigger, Record, FIELDS(enable, zooms));
DESCRIBE(SlowMotionTrigger::SlowMotionChild, TriggerArea, FIELDS(revert, intensity));
DESCRIBE(SlowMotionTrigger, Record, FIELDS(enable, slowMotions));

bool TriggerArea::Enters(Vector2 target) {
    if (active || !bounds.Contains(target)) return false;
    // The flag is set before the event, so a handler that leads back here does not raise it again.
    active = true;
    onEnter.Raise();
    return true;
}

bool TriggerArea::Leaves(Vector2 target) {
    if (!active || bounds.Contains(target)) return false;
    active = false;
    onExit.Raise();
    return true;
}

void BasicTrigger::Basic::Execute(Vector2 target) {
    if (hasBeenTriggered || Enters(target)) return;
    // Only a completed visit uses up a TriggerOnce area, so onExit is still raised before the area
    // goes quiet.
    hasBeenTriggered = Leaves(target) && triggerOnce == TriggerOnce::TriggerOnce;
}

void ZoomTrigger::ZoomPacket::Execute(Vector2 target, Zoom& zoom) {
    // Read before SmoothTo below, which would replace it with this area's own scale.
    if (Enters(target)) originalZoomLevel = zoom.Scale();
    if (IsInside()) zoom.SmoothTo(scale, smooth);
    if (Leaves(target) && revert == OnExit::RevertOnExit) zoom.TweenTo(originalZoomLevel, revertSeconds);
}

void SlowMotionTrigger::SlowMotionChild::Execute(Vector2 target, SlowMotion& timeManager) {
    // Held as constant while inside; the easing starts with Release.
    if (Enters(target)) timeManager.Set(intensity, revertSeconds, true);
    if (Leaves(target) && revert == OnExit::RevertOnExit) timeManager.Release(revertSeconds);
}

void BasicTrigger::Initialize() {
    for (Basic& area : basics) area.bounds.Initialize();
}

void BasicTrigger::Execute(const Follow& follow) {
    // A disabled trigger leaves the flags as they are, so an exit missed meanwhile is raised at
    // the next enabled call if the target is still outside.
    if (!enable) return;
    const Vector2 target = follow.TargetPosition().XY();
    for (Basic& area : basics) area.Execute(target);
}

void ZoomTrigger::Initialize() {
    for (ZoomPacket& area : zooms) area.bounds.Initialize();
}

void ZoomTrigger::Execute(const Follow& follow, Zoom& zoom) {
    if (!enable) return;
    const Vector2 target = follow.TargetPosition().XY();
    for (ZoomPacket& area : zooms) area.Execute(target, zoom);
}

void SlowMotionTrigger::Initialize() {
    for (SlowMotionChild& area : slowMotions) area.bounds.Initialize();
}

void SlowMotionTrigger::Execute(const Follow& follow, SlowMotion& timeManager) {
    if (!enable) return;
    const Vector2 target = follow.TargetPosition().XY();
    for (SlowMotionChild& area : slowMotions) area.Execute(target, timeManager);
}

}  // namespace Corvane::Vantrel2DCamera
