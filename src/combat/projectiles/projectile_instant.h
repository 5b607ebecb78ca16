#pragma once

#include "combat/projectiles/ignore_edge.h"
#include "combat/projectiles/sustained_projectile.h"
#include "core/events/impact_packet.h"

namespace Corvane::TaldorEngine {

/// A beam. Its x scale becomes its length, so give it a picture one unit long that starts at its origin.
class ProjectileInstant final : public SustainedProjectile {
    DESCRIBED(ProjectileInstant);

public:
    IgnoreEdge ignoreEdges = IgnoreEdge::IgnoreAlways;
    float maxLength = 50;
    Ref<SceneObject> impactObject;  ///< Shown where the beam stops.
    EventEffect onImpact;           ///< A dose of damage counted.
    Name impactEffect;

    using ProjectileBase::FireProjectile;
    bool FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) override;

private:
    void Scan(Vector2 direction) override;
    void LetGo() override { Activate(false); }
    void OnDisableNow() override { HideMarker(); }
    void Touch(const Hit& hit, Vector2 direction);
    void HideMarker() const;
};

}  // namespace Corvane::TaldorEngine
