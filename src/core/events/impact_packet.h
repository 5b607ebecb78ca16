#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane {

/// What every effect, reaction and damage event carries.
struct ImpactPacket {
    /// Refilled for each event, so a handler that raises another event loses its values unless it copies them.
    static ImpactPacket impact;

    Name name;  ///< Of the world effect to play.
    float damageValue = 0;
    Vector2 bottomPosition;
    Vector2 direction;
    Ref<Transform> transform;  ///< The target.
    Ref<Transform> attacker;
    Ref<Collider> colliderRef;  ///< The target's.
    int activateType = 0;
    int directionX = 0;

    /// A plain effect, with no target or damage. `attacker` and `directionX` stay as they were.
    ImpactPacket& Set(Name worldEffect, Vector2 position, Vector2 impactDirection);
    ImpactPacket& Set(Name worldEffect, Ref<Transform> target, Ref<Collider> targetCollider, Vector2 targetPosition,
                      Ref<Transform> attackerTransform, Vector2 impactDirection, int facing, float damage);
    /// Everything but `activateType` and `directionX`.
    void Copy(const ImpactPacket& other);

    /// Of the target's collider; `bottomPosition` without one.
    Vector2 Center() const;
    Vector2 Top() const;
};

using EventEffect = Event<ImpactPacket&>;

}  // namespace Corvane
