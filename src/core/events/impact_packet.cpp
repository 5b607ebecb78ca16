/*
 * Fills and reads the record that effect and damage events pass along. Both short forms, the plain
 * `Set` and `Copy`, go through the full `Set`, so a new field needs handling there.
 */
#include "core/events/impact_packet.h"

namespace Corvane {

// `constinit` has it ready before any dynamic initialisation runs.
constinit ImpactPacket ImpactPacket::impact;

ImpactPacket& ImpactPacket::Set(Name worldEffect, Vector2 position, Vector2 impactDirection) {
    // Hands the packet's own `attacker` and `directionX` back in, which is how they survive.
    return Set(worldEffect, nullptr, nullptr, position, attacker, impactDirection, directionX, 0);
}

ImpactPacket& ImpactPacket::Set(Name worldEffect, Ref<Transform> target, Ref<Collider> targetCollider,
                                Vector2 targetPosition, Ref<Transform> attackerTransform, Vector2 impactDirection,
                                int facing, float damage) {
    name = worldEffect;
    damageValue = damage;
    bottomPosition = targetPosition;
    direction = impactDirection;
    transform = target;
    attacker = attackerTransform;
    colliderRef = targetCollider;
    directionX = facing;
    return *this;
}

void ImpactPacket::Copy(const ImpactPacket& other) {
    Set(other.name, other.transform, other.colliderRef, other.bottomPosition, other.attacker, other.direction,
        directionX, other.damageValue);
}

Vector2 ImpactPacket::Center() const { return colliderRef ? colliderRef->WorldBounds().center.XY() : bottomPosition; }

Vector2 ImpactPacket::Top() const {
    // Measures along world up: a centre at height 2 with an extent of 1 gives 3.
    return colliderRef ? Center() + Vector2::up * colliderRef->WorldBounds().extents.y : bottomPosition;
}

}  // namespace Corvane
