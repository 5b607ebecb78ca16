#pragma once

#include "core/maths/cubic_bezier.h"
#include "platform/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine {

/// How spilled pick-ups pop out, bounce, and then fly to a target.
class JumpingSettings : public Component {
    DESCRIBED(JumpingSettings);

public:
    // The ranges of the speed at launch. An axis whose two bounds are 0 has no motion at all.
    float jumpForceXMin = 0;
    float jumpForceXMax = 0;
    float jumpForceYMin = 0;
    float jumpForceYMax = 0;
    bool useDamageDirection = false;     ///< The launch follows the last effect record's direction.
    Vector2 bounceFriction{0.3f, 0.3f};  ///< The share of its bounce that each hit takes.
    float gravity = 40;
    float objectRadius = 0.5f;
    float timeOut = 0;  ///< Seconds until it switches itself off; 0 for never.
    bool useRandomRotation = false;
    float randomRotation = 0;

    Ref<Transform> target;
    bool flyToTarget = false;
    float waitTime = 2.5f;
    float flyTime = 0.5f;
    float curve = 5;         ///< How high the handles of the flight's curve stand.
    bool useRadius = false;  ///< The flight waits until the target is within `flyToRadius`.
    float flyToRadius = 10;

protected:
    JumpingSettings() = default;
};

/// The motion of one such sprite.
class JumpingMotion {
public:
    /// Starts over, with a flight up to `flySpread` seconds longer than the settings say. Vary follows.
    void Launch(const JumpingSettings& settings, Transform& transform, float flySpread);
    /// The wait takes this much longer, and the curve stands a little higher.
    void Vary(const JumpingSettings& settings, float extraWait);
    /// One frame. `sprite`, which may be null, is hidden as it arrives.
    void Step(const JumpingSettings& settings, Transform& transform, Platform::SpriteRenderer* sprite);

private:
    struct Axis {
        float tempForce = 0;  ///< The speed at launch, pointing the way of the last bounce.
        float velocity = 0;
        float dissipate = 1;  ///< The share of it that is left.

        void Bounce(Vector2 origin, Vector2 direction, float radius, float friction);
    };

    bool ReadyToFly(const JumpingSettings& settings, Vector2 position);
    void Hop(const JumpingSettings& settings, Transform& transform);
    void Fly(const JumpingSettings& settings, Transform& transform, Platform::SpriteRenderer* sprite);

    Axis x;
    Axis y;
    float counterX = 0;
    float waitCounter = 0;
    float pathCounter = 0;
    float waitVariance = 0;
    float flyVariance = 0;
    float curveVariance = 0;
    std::optional<Vector2> startPoint;  ///< Of the flight, once that has begun.
    bool hasArrived = false;
};

}  // namespace Corvane::TaldorEngine
