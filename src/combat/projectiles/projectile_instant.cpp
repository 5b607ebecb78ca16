#include "combat/projectiles/projectile_instant.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ProjectileInstant, SustainedProjectile, FIELDS(ignoreEdges, maxLength, impactObject, onImpact, impactEffect));

bool ProjectileInstant::FireProjectile(Vector2 position, Quaternion rotation, Vector2) {
    return Sustain(position, rotation, 1);
}

void ProjectileInstant::Scan(Vector2 direction) {
    Transform& beam = GetTransform();
    const Reach reach = CastPastEdges(beam.PositionXY(), direction, maxLength, layer, ignoreEdges);
    const bool touches = Compute::Valid(reach.hit);
    const float length = touches ? reach.Length() : reach.hit ? 0 : maxLength;
    beam.SetLocalScale({length, beam.LocalScale().y, beam.LocalScale().z});
    if (touches) {
        Touch(reach.hit, direction);
    } else if (!reach.gaveUp) {
        // A miss shows no marker, however the beam treats edges; only a walk past more edges than it may cast leaves
        // it where it was.
        HideMarker();
    }
}

void ProjectileInstant::Touch(const Hit& hit, Vector2 direction) {
    if (DoseIsDue() && Hurt(hit.transform, direction)) {
        onImpact.Raise(ImpactPacket::impact.Set(impactEffect, hit.point, direction));
    }
    if (impactObject) {
        impactObject->GetTransform().SetPosition(hit.point);
        impactObject->SetActive(true);
    }
}

void ProjectileInstant::HideMarker() const {
    if (impactObject) impactObject->SetActive(false);
}

}  // namespace Corvane::TaldorEngine
