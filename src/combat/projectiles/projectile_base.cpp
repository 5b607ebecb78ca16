/*
 * Holds what the kinds of projectile share: joining the list of enabled ones, turning a direction
 * into a rotation, and changing ammunition. Both overloads that take a direction end in the
 * virtual one that takes a rotation. That one fires nothing here, so a derived class overrides it
 * alone.
 */
#include "combat/projectiles/projectile_base.h"

#include "combat/projectiles/projectile_inventory.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ProjectileBase, Component, FIELDS(projectileName, fireRate, damage, damageForce, ammunition, pattern),
         METHODS(SetAmmoDamage, ResetAll, Activate), OVERLOAD(ChangeAmmo, float), OVERLOAD(ChangeAmmo, ItemEventData&));
DESCRIBE(Projectile, Component, FIELDS(type, projectile));
DESCRIBE(ProjectileClean, Component);

bool ProjectileBase::FireProjectile(Vector2, Quaternion, Vector2) { return false; }

bool ProjectileBase::FireProjectileStatic(Vector2 position, Vector2 direction) {
    return FireProjectile(position, Quaternion::FromTo(Vector3::right, direction), Vector2::zero);
}

// A direction of (1, 0) fires along (0, 1), where FireProjectileStatic would fire along (1, 0).
bool ProjectileBase::FireProjectile(Vector2 position, Vector2 direction, Vector2 characterVelocity) {
    return FireProjectile(position, Quaternion::FromTo(Vector3::right, direction.Perpendicular()), characterVelocity);
}

void ProjectileBase::ChangeAmmo(float value) {
    ammunition.Change(value, inventory);
    // Only a gain counts as a reload; a loss or a zero raises nothing.
    if (value > 0) ammunition.onAmmoReload.Raise();
}

void ProjectileBase::ChangeAmmo(ItemEventData& item) {
    const bool accepted = AmmoCount() <= AmmoMax();
    if (accepted) ChangeAmmo(item.genericFloat);
    item.success = accepted;
}

void ProjectileBase::WhenStarted() {
    ammunition.RestoreValue();
    if (inventory) inventory->SetUI();
}

void ProjectileBase::WhenEnabled() {
    projectiles.Add(this);
    OnEnableNow();
}

void ProjectileBase::WhenDisabled() {
    projectiles.Remove(this);
    OnDisableNow();
}

}  // namespace Corvane::TaldorEngine
