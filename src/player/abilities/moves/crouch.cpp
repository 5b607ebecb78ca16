#include "player/abilities/moves/crouch.h"

#include "core/utility/clock.h"
#include "player/abilities/moves/posture.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Crouch, Ability,
         FIELDS(button, height, offset, crawl, crawlFriction, maxCrawlSpeed, crouchJump, jumpScale, jumpBoost,
                canJumpBoost, chargeTime, onHighJump, enterWE, exitWE, onEnter, onExit),
         WATCHED(hasCrouched, hasCrouched));

bool Crouch::IsEdge2D(const WorldCollision& world) {
    const EdgeCollider* edge = As<EdgeCollider>(world.verticalCollider.Get());
    return edge && world.IgnoreEdge2D(edge->GetTransform(), -1);
}

void Crouch::Reset(AbilityManager& player) {
    chargeCounter = 0;
    hasCrouchJumped = hasCrouched = false;
    StandUp(player);
}

bool Crouch::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause) return false;
    return hasCrouched || hasCrouchJumped ||
           (player.inputs.Holding(button) && player.ground() && !IsEdge2D(player.world));
}

bool Crouch::TurnOffAbility(AbilityManager& player) {
    if (hasCrouched && player.crouching()) {
        if (!SafelyStandUp(player)) return false;
        StandUp(player);
    }
    chargeCounter = 0;
    hasCrouchJumped = hasCrouched = false;
    return true;
}

void Crouch::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (player.inputs.Holding(button) && (player.ground() || velocity.y < 0 || hasCrouchJumped)) {
        if (!HasHeight(player, height)) Begin(player);
        Crawl(player, velocity);
        if (ChargedJump(player, velocity)) return;
        if (crouchJump && player.ground() && TryJump(player, velocity, jumpScale)) hasCrouchJumped = true;
    } else if (player.crouching() && !SafelyStandUp(player)) {
        Crawl(player, velocity);
    } else {
        Reset(player);
    }
}

void Crouch::Begin(AbilityManager& player) {
    hasCrouchJumped = false;
    hasCrouched = true;
    chargeCounter = 0;
    player.world.box.ChangeColliderHeight(height, -offset);
    onEnter.Raise(Effect(player, enterWE, player.world.box.down));
}

void Crouch::Crawl(AbilityManager& player, Vector2& velocity) const {
    if (player.lockVelX) return;
    player.signals.Set("crouch"_name);
    if (!crawl || velocity.x == 0) {
        velocity.x = 0;
        return;
    }
    velocity.x = Maths::Clamp(velocity.x * crawlFriction, -maxCrawlSpeed, maxCrawlSpeed);
    player.signals.Set("crouchWalk"_name);
    if (velocity.x != 0) player.UpdateVelocityGround();
}

bool Crouch::ChargedJump(AbilityManager& player, Vector2& velocity) {
    if (!canJumpBoost || !player.ground() || velocity.x != 0) {
        chargeCounter = 0;
        return false;
    }
    if (Clock::TimerExpired(chargeCounter, chargeTime) && TryJump(player, velocity, jumpBoost)) {
        hasCrouchJumped = false;
        return true;
    }
    if (chargeTime > 0) onHighJump.Raise(chargeCounter / chargeTime);
    return false;
}

bool Crouch::TryJump(AbilityManager& player, Vector2& velocity, float scale) {
    if (!player.jumpButtonActive || !SafelyStandUp(player)) return false;
    player.hasJumped = true;
    velocity = {0, player.maxJumpVel * scale};
    return true;
}

bool Crouch::SafelyStandUp(const AbilityManager& player) {
    if (!HasHeadroom(player.world)) return false;
    onExit.Raise(Effect(player, exitWE, player.world.box.down));
    return true;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
