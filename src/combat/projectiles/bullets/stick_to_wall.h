#pragma once

#include "combat/projectiles/bullets/basic.h"
#include "core/events/events.h"

namespace Corvane::TaldorEngine::BulletType {

/// Lodges in the surface that it hits, and rides along with it for a while.
class StickToWall final : public Basic {
    DESCRIBED(StickToWall);

public:
    float stickTimer = 1;
    bool activeAfterHit = false;  ///< Flies on through what it has hurt.
    EventVector2 onStickToWallExpired;

    bool isStickingToWall = false;

private:
    void OnReset(Vector2 characterVelocity) override;
    void Step() override;
    bool CastRay(Vector2 origin, Vector2 heading, float travel, float size) override;
    void StickTo(Ref<Transform> surface, Vector2 place);
    void Ride();

    float stickCounter = 0;
    Vector2 previousStickPosition;
    Ref<Transform> stickTransform;
};

}  // namespace Corvane::TaldorEngine::BulletType
