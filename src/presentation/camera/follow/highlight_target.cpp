/*
 * Draws the camera to a chosen point in place of the move that following worked out. Set starts a
 * highlight, and Velocity advances it and tests for its end. The room clamps can be lifted
 * meanwhile through ignoreClamps on the shared Rooms.
 */
#include "presentation/camera/follow/highlight_target.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "presentation/camera/follow/follow.h"
#include "presentation/camera/limits/rooms.h"
#include "presentation/camera/named.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float smoothing = 0.9f;
constexpr float smallestMove = 0.01f;

}  // namespace

DESCRIBE(HighlightTarget::Highlight, Record,
         FIELDS(type, transform, position, ignoreClamps, stay, name, yOffset, range, speed, duration, open));
DESCRIBE(HighlightTarget, Record, FIELDS(enable, targets));

void HighlightTarget::Set(const Highlight& highlight, Follow& follow) {
    if (!enable) return;
    running = highlight;
    counter = 0;
    active = true;
    // Emptied so that the first step measures no movement and a stale position cannot end the
    // highlight.
    previousTargetX.reset();
    previousFollowTarget = Subject(Vector3::zero);
    if (follow.rooms) follow.rooms->ignoreClamps = highlight.ignoreClamps;  // Null until the camera is created.
}

void HighlightTarget::Trigger(std::string_view targetName, Follow& follow) {
    if (const Highlight* highlight = FindNamed(targets, targetName)) Set(*highlight, follow);
}

Vector2 HighlightTarget::Velocity(Vector3 target, Vector2 cameraVelocity, Follow& follow) {
    Rooms& rooms = *follow.rooms;
    if (!enable) active = rooms.ignoreClamps = false;
    // With no highlight running, the camera is still led to the room's target while ignoreClamps
    // stays set; otherwise the move passes through unchanged.
    if (!active) return rooms.ignoreClamps ? MoveTo(rooms.RoomTarget(target.XY()), follow) : cameraVelocity;

    if (HasEnded(target.x)) {
        Reset();
        follow.ForceTargetSmooth();
    }
    return MoveTo(Destination(target), follow);
}

bool HighlightTarget::HasEnded(float targetX) {
    const float moved = std::abs(targetX - previousTargetX.value_or(targetX));
    previousTargetX = targetX;
    // A stay highlight has no timer, but with exitOnMove the target's horizontal movement still
    // ends it.
    return (!running.stay && Clock::Timer(counter, running.duration)) || (exitOnMove && moved > smallestMove);
}

Vector3 HighlightTarget::Subject(Vector3 fallback) const {
    if (running.type == TargetTypes::Position) return running.position;
    return running.transform ? running.transform->Position() : fallback;
}

Vector2 HighlightTarget::Destination(Vector3 target) const {
    const Vector3 point = Subject(target) + Vector3::up * running.yOffset;
    // Stops short of the point by the range, on the target's side: a point at x 10, a target at 0
    // and a range of 3 give 7.
    return MoveTowards(point, target, std::max(running.range, 0.f)).XY();
}

Vector2 HighlightTarget::MoveTo(Vector2 point, const Follow& follow) {
    const Vector3 camera = follow.CameraTransform().Position();
    return (Compute::LerpToTarget(camera, point, previousFollowTarget, smoothing, smoothing, running.speed) - camera)
        .XY();
}

}  // namespace Corvane::Vantrel2DCamera
