#pragma once

#include "combat/projectiles/projectile_base.h"

namespace Corvane::TaldorEngine {

class BulletBase;

/// Fires bullets from a pool, and steps them. They are its children, so keep it on an object that stands still.
class ProjectileBullet final : public ProjectileBase {
    DESCRIBED(ProjectileBullet);

public:
    int poolSize = 10;
    Ref<SceneObject> projectileObject;  ///< The first bullet of the pool, which the others are copies of.

    std::vector<Ref<BulletBase>> projectile;

    using ProjectileBase::FireProjectile;
    /// Spends the ammunition even if every bullet is in flight.
    bool FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) override;
    bool Fire(Vector2 position, Quaternion rotation) override;
    void Execute() override;
    /// Bullets in flight fly on.
    void ResetAll() override;

private:
    void WhenStarted() override;
    BulletBase* FindFree() const;
    BulletBase* Grow();
};

}  // namespace Corvane::TaldorEngine
