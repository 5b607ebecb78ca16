/*
 * Works out which room holds the target and hands the camera from one room to the next. Each frame
 * `Execute` carries on a running transition; failing that, it looks for a change of room and runs
 * the first step of any transition this starts. `Clamp`, `RestrictTarget` and `MultipleTarget` ask
 * `Settled` for the room, so they stand aside while a transition moves the camera. `Initialize`
 * has to come first, as it stores the `follow` that the rest relies on.
 */
#include "presentation/camera/limits/rooms.h"

#include "presentation/camera/effects/zoom.h"
#include "presentation/camera/follow/follow.h"

namespace Corvane::Vantrel2DCamera {
namespace {

constexpr float zoomBackSeconds = 1;
constexpr float instantZoomSeconds = 0.001f;
constexpr float returnDistance = 0.25f;

}  // namespace

DESCRIBE(Rooms, Record, FIELDS(enable, rooms));

void Rooms::Initialize(Follow& cameraFollow) {
    follow = &cameraFollow;
    // The bounds come before `Reset`, which already tests the target against them.
    for (Room& room : rooms) room.bounds.Initialize();
    Reset();
}

void Rooms::Reset() {
    // Fetched before `index` is cleared, since `Current` finds nothing afterwards.
    const Room* left = Current();
    index = previousIndex = std::nullopt;
    if (left) left->onExit.Raise();
    follow->zoom->lockZoom = ignoreClamps = transition = inTwoRooms = false;
    if (enable) ImmediateEnter(follow->TargetPosition().XY());
}

void Rooms::ImmediateEnter(Vector2 target) {
    // The first match in the list wins here, whereas `ChangeRoom` takes the last one that isn't
    // current.
    const auto found = std::ranges::find_if(rooms, [&](const Room& room) { return room.bounds.DetectBounds(target); });
    if (found == rooms.end()) return;
    Room& room = MakeCurrent(found - rooms.begin(), target);
    room.onEnter.Raise();
    room.onTransitionComplete.Raise();
    // The result is ignored: the camera is put on the transition point below, so there is nothing
    // left to glide through.
    room.SetTransitionPoint(target, *follow, true);

    Zoom& zoom = *follow->zoom;
    if (room.canZoom) zoom.TweenTo(room.ZoomValue(zoom), instantZoomSeconds);
    zoom.lockZoom = false;
    follow->SetCameraPosition(room.TransitionPoint());
}

bool Rooms::Execute(Vector2 previousCamera) {
    if (!enable) return false;
    if (TransitionActive(previousCamera)) return true;
    ChangeRoom(follow->TargetPosition().XY());
    return TransitionActive(previousCamera);
}

void Rooms::ChangeRoom(Vector2 target) {
    int holding = 0;
    std::optional<std::size_t> candidate;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (!rooms[i].bounds.DetectBounds(target)) continue;
        ++holding;
        // An empty `index` differs from every `i`, so with no current room any room that holds the
        // target will do.
        if (index != i) candidate = i;
    }
    if (candidate && !inTwoRooms) Enter(*candidate, target);
    // Cleared only after the test for entry. With rooms 0 and 1 overlapping, a target that has
    // entered 1 makes 0 the candidate, but the flag blocks it until one room alone holds the
    // target.
    if (holding == 1) inTwoRooms = false;

    if (Room* room = Current(); holding == 0 && room && room->canExit) {
        Leave(*room);
        room->ForceSmooth(target, *follow);
        inTwoRooms = false;
    }
}

void Rooms::Enter(std::size_t entered, Vector2 target) {
    if (const Room* left = Current()) left->onExit.Raise();
    Room& room = MakeCurrent(entered, target);
    room.onEnter.Raise();
    follow->zoom->lockZoom = false;
    transition = room.SetTransitionPoint(target, *follow, true);
    follow->lookAhead.RoomExit(*follow);
}

Room& Rooms::MakeCurrent(std::size_t entered, Vector2 target) {
    Room& room = rooms[entered];
    // Has to precede the exchange below, while `Current` is still the room being left.
    inTwoRooms = index && Current()->bounds.Overlap(room.bounds);
    for (Room& other : rooms) {
        other.heldTargetAtEntry = &other != &room && other.bounds.DetectBounds(target);
        inTwoRooms |= other.heldTargetAtEntry;
    }
    previousIndex = std::exchange(index, entered);
    return room;
}

void Rooms::Leave(Room& room) {
    index.reset();
    follow->zoom->lockZoom = transition = false;
    if (room.canZoom || room.multipleTargets.enable) follow->zoom->TweenTo(1, zoomBackSeconds);
    room.onExit.Raise();
    follow->lookAhead.RoomExit(*follow);
}

bool Rooms::TransitionActive(Vector2 previousCamera) {
    Room* room = Current();
    if (!transition || !room) return false;
    // Giving up returns false, so `Execute` goes on to `ChangeRoom` and can enter another room in
    // the same frame.
    if (HasStrayed(*room, follow->TargetPosition().XY())) {
        Leave(*room);
        follow->ForceTargetSmooth();
        return false;
    }
    if (!room->Transition(previousCamera, *follow)) return true;
    follow->zoom->lockZoom = transition = false;
    return false;
}

bool Rooms::HasStrayed(const Room& room, Vector2 target) const {
    if (room.canExit && !room.bounds.DetectBounds(target)) return true;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Rooms that the target came from or already stood in don't count. On the way from room 0
        // to room 1, only the exit test above can react to a step back into 0, while a step into
        // room 2 ends the transition.
        const bool isNew = index != i && previousIndex != i && !rooms[i].heldTargetAtEntry;
        if (isNew && rooms[i].bounds.DetectBounds(target)) return true;
    }
    return false;
}

void Rooms::RestrictTarget() {
    if (Room* room = Settled(); room && follow->targetTransform) room->RestrictTarget(*follow->targetTransform);
}

void Rooms::Clamp(Vector2 previousCamera) {
    if (Room* room = Settled(); room && !ignoreClamps) room->Clamp(*follow->camera, previousCamera, true, true);
}

Vector2 Rooms::MultipleTarget(Vector2 target) {
    const Room* room = Settled();
    if (!room || !room->multipleTargets.enable) return target;
    return room->multipleTargets.FollowMultipleTargets(target, ignoreClamps, room->bounds, *follow->zoom);
}

Vector2 Rooms::RoomEntryPoint(Vector2 target) {
    Room* room = Current();
    if (!enable || !room) return target;
    // Left out during a transition, whose entry state it would set anew.
    if (!transition) room->SetTransitionPoint(target, *follow, false);
    return room->ViewPoint(target, *follow);
}

Vector2 Rooms::RoomTarget(Vector2 target) {
    const Vector2 point = RoomEntryPoint(target);
    const Vector2 gap = point - follow->CameraPosition();
    // Both axes must be close: a gap of (0.2, 0.3) leaves the clamps off. Once they are back on,
    // this same call returns the plain target.
    if (std::abs(gap.x) < returnDistance && std::abs(gap.y) < returnDistance) ignoreClamps = false;
    return ignoreClamps ? point : target;
}

}  // namespace Corvane::Vantrel2DCamera
