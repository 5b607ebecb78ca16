#pragma once

#include "combat/projectiles/bullets/bullet_base.h"

namespace Corvane::TaldorEngine::BulletType {

/// What the bullets that bounce share: a round body that may spin, and bounces that weaken until they stop.
class BouncingBullet : public BulletBase {
    DESCRIBED(BouncingBullet);

public:
    float bounceRadius = 0.5f;
    float bounceSpin = 0;  ///< 0 faces the way it flies.

protected:
    /// What is left of a bounce's strength after one more.
    static float Weakened(float strength, float friction) { return strength < 0.1f ? 0 : strength * (1 - friction); }

    void OnReset(Vector2 characterVelocity) override;
    /// Meets what lies in the way of this frame's move, and gives the move that is left.
    virtual Vector2 Collide(Vector2 heading, float travel) = 0;
    virtual void AfterMove() {}
    virtual bool Turns() const { return true; }
    Vector2 PointOf(const Hit& hit) const { return hit.distance > 0 ? hit.point : position; }

private:
    void Step() final;
    void Spin();

    float angleCount = 0;
};

}  // namespace Corvane::TaldorEngine::BulletType
