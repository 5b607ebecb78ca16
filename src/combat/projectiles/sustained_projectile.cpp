/*
 * Keeps a projectile object alive while it is being fired. A successful Sustain marks the frame,
 * and Execute then compares that mark with the previous frame's to notice that firing has stopped.
 * Subclasses supply Scan and LetGo.
 */
#include "combat/projectiles/sustained_projectile.h"

#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SustainedProjectile, ProjectileBase, FIELDS(layer, hitRate, release, onFire));

void SustainedProjectile::WhenStarted() {
    ProjectileBase::WhenStarted();
    Activate(false);
}

bool SustainedProjectile::Sustain(Vector2 position, Quaternion rotation, int cost) {
    // Unpaid ammunition leaves `activated` false, so the next Execute treats it like a released
    // trigger.
    if (!ammunition.Consume(cost, inventory)) return false;
    activated = true;
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    Scan((rotation * Vector3::right).XY());
    Activate(true);
    onFire.Raise();
    return true;
}

void SustainedProjectile::Execute() {
    // Must run before the exchange below, which clears the mark that tells a release from
    // continued firing.
    if (wasActivated && !activated && release == OnTriggerRelease::DeactivateSceneObject) LetGo();
    wasActivated = std::exchange(activated, false);
}

void SustainedProjectile::ResetAll() {
    hitCounter = 0;
    activated = wasActivated = false;
    Activate(false);
}

bool SustainedProjectile::DoseIsDue() { return Clock::Timer(hitCounter, hitRate); }

bool SustainedProjectile::Hurt(Ref<Transform> target, Vector2 direction) const {
    return Health::IncrementHealth(GetTransform(), target, -damage, direction * damageForce);
}

}  // namespace Corvane::TaldorEngine
