#pragma once

#include "core/events/events.h"
#include "platform/physics/prelude.h"

namespace Corvane::TaldorEngine {

enum class LineOfSightType { None, Beam, Reticle };
enum class ReticleType { FixedPosition, FollowMouse };

/// Shows what a firearm points at.
class LineOfSight {
    DESCRIBED(LineOfSight);

public:
    LineOfSightType lineOfSight = LineOfSightType::None;

    Ref<SceneObject> beam;  ///< A child of the firearm, whose x scale becomes its length. It passes one-way edges.
    Ref<SceneObject> beamEnd;
    LayerMask layer;
    LayerMask targetLayer;
    float maxLength = 100;
    bool autoShoot = false;  ///< While the beam rests on a target.
    EventVector2 onTargetHit;
    EventVector2 onBeamHit;
    Event<> onNothingHit;

    Ref<Transform> reticle;
    ReticleType reticleType = ReticleType::FixedPosition;
    float reticleDistance = 10;

    void Sight(const Transform& weapon, const Transform& firePoint, bool& fire);
    /// Shows the system's cursor again, if the reticle has taken its place.
    void ReleaseCursor() { HideCursor(false); }
    void Reset();

private:
    void ShootBeam(Vector2 origin, Vector2 aim, bool& fire) const;
    void ReportHit(const Hit& hit, bool& fire) const;
    void FollowMouse();
    void HoldAhead(const Transform& weapon, Vector2 origin);
    void HideCursor(bool hide);

    bool changedDirection = false;
    float previousAngle = 0;
    Vector3 smoothDirection;
    bool hidesCursor = false;
};

}  // namespace Corvane::TaldorEngine
