#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

class Follow;

/// What the lead does when the target stops: Normal completes it, Recenter gives it up and Incremental keeps it as it
/// is. Threshold leads only above a speed, and Mouse leads towards the pointer.
enum class ForwardFocusType { Normal, Recenter, Incremental, Threshold, Mouse };
enum class ZoneShape { Square, Circle };

/// Leads the target in the direction it is moving. On the axes it acts on, the lead is all the smoothing there is.
class LookAhead {
    DESCRIBED(LookAhead);

public:
    bool enable = false;
    ForwardFocusType type = ForwardFocusType::Normal;
    ZoneShape zoneType = ZoneShape::Square;
    Vector2 threshold;    ///< Units a second.
    float smooth = 0.5f;  ///< The share of the remaining lead gained each second.
    float distanceX = 0;  ///< Fractions of the half view.
    float distanceY = 0;
    float radius = 0;  ///< A fraction of the shorter half view.

    void Reset(Vector2 target);
    /// Carries on from where a room has left the camera.
    void RoomExit(const Follow& follow);
    Vector2 Position(Vector2 target, Follow& follow);
    /// Keeps up with the target in a step without a lead.
    void Skip(Vector2 target) { previousTarget = target; }

private:
    bool IsCircle() const { return zoneType == ZoneShape::Circle; }
    Vector2 WantedLead(Vector2 velocity, const Camera& camera);
    Vector2 MouseTarget(const Camera& camera) const;
    template <class Lead>
    Lead Look(Lead full, Lead current, bool isMoving, bool isFast) const;

    Vector2 lookAhead;
    Vector2 direction;  ///< The last facing on each axis, or in a circle the last heading.
    Vector2 previousTarget;
};

}  // namespace Corvane::Vantrel2DCamera
