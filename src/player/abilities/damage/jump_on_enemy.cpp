/*
 * Looks below a falling player for something to stomp before abilities are chosen, and turns a
 * successful hit into an upward bounce. `EarlyExecute` casts the rays, and `Stomp` deals the
 * damage, rewrites the vertical velocity and raises the event.
 */
#include "player/abilities/damage/jump_on_enemy.h"

#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(JumpOnEnemy, Ability,
         FIELDS(layer, damage, damageForce, bounceForce, bounceForceBoost, bounceWE, boostButton, avoidTag, onBounce));

void JumpOnEnemy::WhenCreated() { health = Owner().Find<Health>(); }

void JumpOnEnemy::EarlyExecute(AbilityManager& player, Vector2& velocity) {
    if (!CanStomp(player, velocity)) return;
    const BoxInfo& box = player.world.box;
    const Vector2 displacement = velocity * Time::Delta();
    // Covers this frame's fall plus the skin and a small margin: falling at 10 for 0.02 s gives
    // 0.2 + 0.1 + `skin.y`.
    const float reach = std::abs(displacement.y) + box.skin.y + 0.1f;
    for (int ray = 0; ray < box.rays.y; ++ray) {
        const Hit hit = Physics::CastRay(box.VerticalRayOrigin(-1, ray, displacement.x), box.down, reach, layer);
        // The first successful stomp ends the loop, so several rays on one enemy hurt it once. A
        // refused stomp lets the next ray try.
        if (hit && !Avoids(hit.transform->Owner()) && Stomp(player, hit, velocity)) return;
    }
}

bool JumpOnEnemy::CanStomp(const AbilityManager& player, Vector2 velocity) const {
    const bool isFalling = !player.onVehicle && !player.world.onGround && velocity.y <= 0;
    // An owner without a health component counts as alive.
    const bool isDead = health && health->GetValue() == 0;
    return !pause && damage != 0 && isFalling && !isDead;
}

bool JumpOnEnemy::Avoids(const SceneObject& target) const {
    return !avoidTag.IsEmpty() && avoidTag != "Untagged"_name && target.Tag() == avoidTag;
}

bool JumpOnEnemy::Stomp(const AbilityManager& player, const Hit& hit, Vector2& velocity) {
    const Vector2 down = player.world.box.down;
    const Vector2 position = hit.transform->PositionXY();
    // Damage comes first, because a target that takes none must not give a bounce.
    if (!Health::IncrementHealth(GetTransform(), hit.transform, -damage, down * damageForce)) return false;
    velocity.y = bounceForce * (player.inputs.Holding(boostButton) ? bounceForceBoost : 1);
    onBounce.Raise(ImpactPacket::impact.Set(bounceWE, hit.transform, hit.collider, position, GetTransform(), down,
                                            player.playerDirection, -damage));
    return true;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
