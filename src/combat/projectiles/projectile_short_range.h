#pragma once

#include "combat/projectiles/sustained_projectile.h"
#include "platform/physics/prelude.h"

namespace Corvane::TaldorEngine {

/// Hurts everything in a box in front of the weapon. A FlameThrower on the same object gives it flames.
class ProjectileShortRange final : public SustainedProjectile {
    DESCRIBED(ProjectileShortRange);

public:
    Ref<BoxCollider> boxCollider;

    using ProjectileBase::FireProjectile;
    bool FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) override;

private:
    void Scan(Vector2 direction) override;
    void LetGo() override;

    ColliderList contactResults;
};

}  // namespace Corvane::TaldorEngine
