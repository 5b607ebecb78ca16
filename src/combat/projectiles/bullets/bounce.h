#pragma once

#include "combat/projectiles/bullets/bouncing_bullet.h"

namespace Corvane::TaldorEngine::BulletType {

/// Glances off surfaces at any angle, and hops along the ground.
class Bounce final : public BouncingBullet {
    DESCRIBED(Bounce);

public:
    enum class BounceDirection {
        Normal,
        Horizontal,  ///< Turns a right angle, to run along walls and floors.
    };

    BounceDirection bounceType = BounceDirection::Normal;
    Vector2 bounceFriction{0.05f, 0.05f};
    bool noSpin = false;
    bool activeAfterHit = false;  ///< Flies on through what it has hurt.

private:
    void OnReset(Vector2 characterVelocity) override;
    Vector2 Collide(Vector2 heading, float travel) override;
    void AfterMove() override;
    bool Turns() const override { return !noSpin; }
    Vector2 Rebound(Vector2 heading, Vector2 surfaceNormal) const;

    Vector2 dissipate = Vector2::one;
};

}  // namespace Corvane::TaldorEngine::BulletType
