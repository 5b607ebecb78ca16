#pragma once

#include "combat/projectiles/bullets/bullet_base.h"

namespace Corvane::TaldorEngine::BulletType {

/// Hurts what its trigger collider touches, on any layer but its own. Walls do not stop it.
class Colliding final : public BulletBase {
    DESCRIBED(Colliding);

public:
    bool expireOnImpact = true;

private:
    void Step() override;
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace Corvane::TaldorEngine::BulletType
