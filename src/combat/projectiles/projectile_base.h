#pragma once

#include "combat/projectiles/ammunition.h"
#include "combat/projectiles/pattern.h"
#include "core/events/item_event_data.h"

namespace Corvane::TaldorEngine {

class Firearm;
namespace ThePlayer {
class AbilityManager;
}

/// What a firearm or an AI fires: bullets, a beam, an area or a hook, with its damage and its ammunition.
class ProjectileBase : public Component {
    DESCRIBED(ProjectileBase);

public:
    /// The enabled projectiles.
    static inline Registry<ProjectileBase> projectiles;

    Name projectileName;
    float fireRate = 0;  ///< The least seconds between two shots, for whoever fires to heed.
    float damage = 1;
    float damageForce = 1;
    Ammunition ammunition;
    Pattern pattern;

    Vector2 playerVelocity;        ///< The shooter's, at the last shot.
    bool triggerReleased = false;  ///< Tells a flame thrower to let its flames die out.
    Ref<ProjectileInventory> inventory;

    // For the level's steps.
    static void Projectiles() { projectiles.ForEachReverse(&ProjectileBase::Execute); }
    static void ResetProjectiles() { projectiles.ForEach(&ProjectileBase::ResetAll); }

    // Each says whether a shot left. `characterVelocity` is the shooter's displacement in this frame.
    /// Along the rotation's right axis.
    virtual bool FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity);
    /// Along `direction`.
    bool FireProjectileStatic(Vector2 position, Vector2 direction);
    /// A quarter turn anticlockwise from `direction`, which the angles given to AI nodes count on.
    bool FireProjectile(Vector2 position, Vector2 direction, Vector2 characterVelocity = Vector2::zero);

    float AmmoCount() const { return ammunition.ammunition; }
    float AmmoMax() const { return ammunition.max; }
    float AmmoPercent() const { return AmmoMax() > 0 ? AmmoCount() / AmmoMax() : 0; }
    bool EnoughAmmo() const { return ammunition.EnoughAmmo(); }
    bool AmmoIsInfinite() const { return ammunition.type == AmmoType::Infinite; }
    void SetAmmoDamage(float value) { damage = value; }
    void ChangeAmmo(float value);
    void ChangeAmmo(ItemEventData& item);

    /// One bullet of a pattern.
    virtual bool Fire(Vector2 /*position*/, Quaternion /*rotation*/) { return false; }
    /// One frame.
    virtual void Execute() {}
    /// The level is being reset. Ammunition is not refilled.
    virtual void ResetAll() {}
    /// Shows or hides what is seen of it.
    virtual void Activate(bool /*value*/) {}

    // For the firearm, on behalf of its holder's abilities.
    virtual void LateExecute(Firearm& /*firearm*/, ThePlayer::AbilityManager& /*player*/, Vector2& /*velocity*/) {}
    virtual void TurnOff(Firearm& /*firearm*/, ThePlayer::AbilityManager& /*player*/) {}

protected:
    void WhenStarted() override;
    virtual void OnEnableNow() {}
    virtual void OnDisableNow() {}

private:
    void WhenEnabled() final;
    void WhenDisabled() final;
    void WhenDestroyed() final { ammunition.Save(); }
};

enum class ProjectileType { Bullet, Instant, ShortRange, GrapplingGun };

/// Names a projectile for the HUD.
class Projectile final : public Component {
    DESCRIBED(Projectile);

public:
    ProjectileType type = ProjectileType::Bullet;
    Ref<ProjectileBase> projectile;
};

/// A marker for level tools.
class ProjectileClean final : public Component {
    DESCRIBED(ProjectileClean);
};

}  // namespace Corvane::TaldorEngine
