#pragma once

#include "combat/projectiles/bullets/basic.h"

namespace Corvane::TaldorEngine::BulletType {

enum class ProjectileSeekerType { NearestTarget, RandomTarget };

/// Homes on a collider of its layers. It knows no gravity, and flies at twice its `speed`.
class Seeker final : public Basic {
    DESCRIBED(Seeker);

public:
    float searchRadius = 20;
    float searchRate = 0.25f;
    float turnSpeed = 2;  ///< How many times the angle to its target it turns in a second.
    ProjectileSeekerType find = ProjectileSeekerType::NearestTarget;

    Ref<Collider> target;

    bool targetEmpty() const { return !target || !target->IsActiveAndEnabled(); }

private:
    void OnReset(Vector2 characterVelocity) override;
    void Step() override;
    void TurnToTarget();
    void Search();

    float searchRateCounter = 0;
};

}  // namespace Corvane::TaldorEngine::BulletType
