#pragma once

#include "core/maths/bounds.h"

namespace Corvane::Vantrel2DCamera {

class Zoom;

/// Frames other objects in a room together with the followed target.
class MultipleTargets {
    DESCRIBED(MultipleTargets);

public:
    struct Targets {
        DESCRIBED(Targets);

        Ref<Transform> transform;
        Vector2 offset;
    };

    bool enable = false;
    float detect = 2;        ///< The margin kept round each of them.
    bool zoomToFit = false;  ///< Zooms out as far as the room allows, and never in.
    std::vector<Targets> targets;

    void AddTarget(Transform* transform, Vector2 offset) { targets.push_back({transform, offset}); }
    void RemoveTarget(const Transform* transform);
    /// The centre of the box round them all.
    Vector2 FollowMultipleTargets(Vector2 target, bool ignoreClamps, const Bounds& room, Zoom& zoom) const;
};

}  // namespace Corvane::Vantrel2DCamera
