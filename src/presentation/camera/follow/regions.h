#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

class Follow;
class Zoom;

enum class RegionType { Position, Transform };

/// Circles round points of interest, which draw the camera towards their centres.
class Regions {
    DESCRIBED(Regions);

public:
    struct Region {
        DESCRIBED(Region);

        RegionType type = RegionType::Position;
        float zoom = 0;  ///< The scale at full pull; 0 leaves the zoom alone.
        float smooth = 0.5f;
        float outerRegion = 10;  ///< The radius at which the pull starts.
        float innerRegion = 5;   ///< The radius at which it is full.
        Ref<Transform> transform;
        Vector3 position;
        Event<> onExit;
        Event<> onEnter;

        Vector3 center;
        bool inside = false;
        float pull = 0;  ///< 0 to 1.

        /// Whether the target is inside.
        bool Execute(Vector3 target, Zoom& cameraZoom);

    private:
        void Enter(const Zoom& cameraZoom);
        void Leave(Zoom& cameraZoom);

        float originalScale = 1;
    };

    bool enable = false;
    std::vector<Region> regions;

    void Reset();
    /// What to add to the look point.
    Vector3 Offset(Vector3 target, Follow& follow);
};

}  // namespace Corvane::Vantrel2DCamera
