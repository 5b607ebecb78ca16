/*
 * Throws the player back when a damaging impact arrives and blinks its sprite. `ActivatePushBack`
 * starts both, but they end separately: the push runs in `ExecuteAbility`, the flash in
 * `EarlyExecute`, which needs no active push.
 */
#include "player/abilities/damage/push_back.h"

#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(PushBack, ForcedMove,
         FIELDS(minJumpForce, pushTime, flashTime, flash, color, spriteRenderer, material, onPushBack),
         METHODS(ActivatePushBack));

void PushBack::ActivatePushBack(const ImpactPacket& impact) {
    if (impact.damageValue >= 0) return;
    Begin(impact.direction, pushTime);
    BeginFlash();
    onPushBack.Raise();
}

void PushBack::Initialize(Player&) {
    if (!spriteRenderer) return;
    // `ResetFlash` puts these back, so they must be read before a flash changes the renderer.
    originMaterial = spriteRenderer->material;
    originColor = spriteRenderer->color;
}

void PushBack::Reset(AbilityManager& player) {
    // An outside reset ends the flash too, while a push that runs out calls `ResetPush` alone.
    ResetPush(player);
    ResetFlash();
}

void PushBack::EarlyExecute(AbilityManager&, Vector2&) {
    if (!flashActive) return;
    // Each flash is two toggles: 0.5 s with `flash` 2 gives one every 0.125 s. The floor of 1
    // prevents division by zero.
    if (Clock::Timer(flashCounter, flashTime / 2 / std::max(flash, 1)) && spriteRenderer) ToggleFlash();
    if (flashLimit < Time::PreciseNow()) ResetFlash();
}

void PushBack::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (IsFirstFrame()) Kick(player, velocity, UpwardSpeed(player));
    if (!Advance(velocity)) {
        player.playerDirection = player.signals.forceDirection = facing;
        return ResetPush(player);
    }
    player.signals.Set("pushBack"_name);
    player.signals.Set("pushBackLeft"_name, facing < 0);
    player.signals.Set("pushBackRight"_name, facing > 0);
}

float PushBack::UpwardSpeed(const AbilityManager& player) const {
    const float speed = jumpForce * direction.y;
    // A hit with no vertical part gives a speed of 0, which `minJumpForce` replaces on the ground.
    // A `jumpForce` of 0 turns this hop off as well.
    return jumpForce != 0 && speed == 0 && player.world.onGround ? minJumpForce : speed;
}

void PushBack::BeginFlash() {
    flashActive = true;
    flashToggle = false;
    flashCounter = Maths::infinity;
    flashLimit = Time::PreciseNow() + flashTime;
}

void PushBack::ToggleFlash() {
    flashToggle = !flashToggle;
    if (material) {
        material->color = color;
        spriteRenderer->material = flashToggle ? material : originMaterial;
    } else {
        spriteRenderer->color = flashToggle ? color : originColor;
    }
}

void PushBack::ResetFlash() {
    flashActive = flashToggle = false;
    if (!spriteRenderer) return;
    spriteRenderer->material = originMaterial;
    spriteRenderer->color = originColor;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
