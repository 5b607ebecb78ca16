#pragma once

#include "presentation/camera/limits/room.h"

namespace Corvane::Vantrel2DCamera {

/// Keeps track of the room that the target is in, and takes the camera from one room to the next.
class Rooms {
    DESCRIBED(Rooms);

public:
    bool enable = false;
    std::vector<Room> rooms;

    bool ignoreClamps = false;  ///< Set while a highlight is outside the room, or on its way back.

    void Initialize(Follow& cameraFollow);
    /// Enters the target's room at once.
    void Reset();

    void RestrictTarget();
    /// Returns whether a transition has the camera in this frame.
    bool Execute(Vector2 previousCamera);
    void Clamp(Vector2 previousCamera);

    /// The point that frames the target together with the room's other targets.
    Vector2 MultipleTarget(Vector2 target);
    /// Where the current room would put the camera for a target there.
    Vector2 RoomEntryPoint(Vector2 target);
    /// Where a highlight that left the room heads for. Switches the clamps back on when it has arrived.
    Vector2 RoomTarget(Vector2 target);

private:
    Room* Current() { return index ? &rooms.at(*index) : nullptr; }
    /// The current room, unless the module is off or a transition runs.
    Room* Settled() { return enable && !transition ? Current() : nullptr; }

    void ImmediateEnter(Vector2 target);
    void ChangeRoom(Vector2 target);
    void Enter(std::size_t entered, Vector2 target);
    Room& MakeCurrent(std::size_t entered, Vector2 target);
    /// Keeps `inTwoRooms`: after a transition given up in an overlap, the room the target is back in takes it only once
    /// it has stood there alone for a frame.
    void Leave(Room& room);
    bool TransitionActive(Vector2 previousCamera);
    bool HasStrayed(const Room& room, Vector2 target) const;

    Follow* follow = nullptr;
    std::optional<std::size_t> index;
    std::optional<std::size_t> previousIndex;
    bool transition = false;
    bool inTwoRooms = false;  ///< Holds the current room until the target is in one room only, so they don't flicker.
};

}  // namespace Corvane::Vantrel2DCamera
