#pragma once

#include "presentation/camera/view.h"

namespace Corvane::Vantrel2DCamera {

/// The part of the view that the target cannot leave, however slow the follow is.
class ScreenZone {
    DESCRIBED(ScreenZone);

public:
    Vector2 size;  ///< Fractions of the half view; 0 means none on that axis.

    /// The target was outside the zone in the last step.
    bool surpassedZoneX = false;
    bool surpassedZoneY = false;

    void Reset() { surpassedZoneX = surpassedZoneY = false; }
    /// The move that brings the target back to the zone's edge.
    Vector2 Velocity(Vector2 target, const Camera& camera);
};

}  // namespace Corvane::Vantrel2DCamera
