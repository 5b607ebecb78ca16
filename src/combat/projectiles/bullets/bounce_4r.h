#pragma once

#include "combat/projectiles/bullets/bouncing_bullet.h"

namespace Corvane::TaldorEngine::BulletType {

/// Bounces like an upright box: two rays find walls, and two find floors and ceilings.
class Bounce4R final : public BouncingBullet {
    DESCRIBED(Bounce4R);

public:
    float bounceFriction = 0.05f;

private:
    using Coordinate = float Vector2::*;

    void OnReset(Vector2 characterVelocity) override;
    Vector2 Collide(Vector2 heading, float travel) override;
    /// True if it bounced on that axis. `ahead` shifts the rays by the move already granted.
    bool Pass(Coordinate axis, Vector2 ahead, Vector2 heading, float travel);

    float dissipate = 1;
};

}  // namespace Corvane::TaldorEngine::BulletType
