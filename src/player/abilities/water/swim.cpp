/*
 * Finds the water the player's feet are in, then moves the body on a spring that holds it at the
 * waves or by strokes and slow sinking below them. The search comes first in each frame, because
 * it fills in the surface point and the wave particle that the later steps measure from and push
 * on. `inWater` and `isFloating` are set only when the ability runs, and pass to the next frame as
 * `wasInWater` and `wasFloating`, which tells an entry from a stay.
 */
#include "player/abilities/water/swim.h"

#include "combat/water/water.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

using Interactables::Water;

constexpr float fastestDive = -10;
constexpr float fastestEntryRise = 5;
constexpr float fastestSpringRise = 6;
constexpr float risingGravityShare = 0.7f;
constexpr float floatingReach = 0.5f;  ///< A floating player's feet may ride this far above a trough.

}  // namespace

DESCRIBE(Swim, Ability,
         FIELDS(spring, damping, weight, jumpUp, waterImpact, waterResistanceX, waterResistanceY, exitWE, enterWE,
                switchButton, onEnter, onExit),
         WATCHED(inWater, inWater), WATCHED(isFloating, isFloating));

void Swim::Reset(AbilityManager&) {
    water = nullptr;
    swimType = SwimType::Float;
    springVelocity = floatCounter = jumpCounter = 0;
    particleIndex = 0;
    submerged = inWater = isFloating = wasInWater = wasFloating = jumpedFromWater = false;
}

bool Swim::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

bool Swim::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    if (pause) return false;
    // The bubbles need last frame's answer, so they come before the flags are cleared. Only
    // ExecuteAbility sets `inWater` again, so after a frame in which this did not run, the next
    // one counts as a new entry.
    if (bubbles) bubbles->Execute(water, inWater);
    wasInWater = std::exchange(inWater, false);
    wasFloating = std::exchange(isFloating, false);
    // Until the rise ends no water is looked for. Feet still in it would start a new swim, and
    // EnterWater would cut a jump of 15 to 5.
    if (jumpedFromWater && velocity.y > 0) return false;
    return FoundWater(player.world.box, player.ground(), velocity);
}

bool Swim::FoundWater(const BoxInfo& box, bool onGround, Vector2& velocity) {
    jumpedFromWater = false;
    if (onGround) canJump = false;
    const Vector2 probe = box.bottomCenter() + Vector2::down * (wasFloating ? floatingReach : 0);
    for (Water& body : Water::water) {
        if (!body.FoundWater(probe, wasInWater && &body == water.Get(), waveTopPoint, particleIndex, false)) continue;
        water = body;
        // Standing with the head out is wading, not swimming, though the water and its surface
        // point are already noted.
        if (HeadIsOut(box) && onGround) return false;
        if (!wasInWater) EnterWater(box, velocity);
        return true;
    }
    return false;
}

void Swim::EnterWater(const BoxInfo& box, Vector2& velocity) {
    Water& body = *water;
    jumpCounter = 0;
    submerged = false;
    swimType = body.swimType;
    onEnter.Raise(Splash(enterWE, GetTransform(), box.collider, Vector2::up));
    if (box.top() > waveTopPoint.y - 1) {
        body.ApplyImpact(particleIndex, waterImpact * 0.1f * Maths::Clamp(velocity.y, fastestDive, fastestEntryRise),
                         4);
    }
    // The splash above used the unslowed speed. A fall of -20 goes on at -7 in water for swimming
    // and at -10 in water for floating, and the spring starts from that same speed.
    if (body.swimType == SwimType::Swim) velocity.y *= 0.35f;
    springVelocity = velocity.y = Maths::Clamp(velocity.y, fastestDive, fastestEntryRise);
}

void Swim::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (!water) return;
    player.world.hitInteractable = inWater = true;
    player.signals.Set("inWater"_name);
    const bool canSwitch = water->canSwitch == SwitchSwimTypes::Yes;
    if ((canSwitch ? swimType : water->swimType) == SwimType::Swim) {
        Swimming(player, velocity, canSwitch);
    } else {
        Floating(player, velocity, canSwitch);
    }
}

void Swim::Swimming(AbilityManager& player, Vector2& velocity, bool canSwitch) {
    const BoxInfo& box = player.world.box;
    player.signals.Set("swimming"_name);
    velocity.x = Drift(velocity.x);
    if (!HeadIsOut(box)) submerged = canJump = true;

    if (player.jumpButtonPressed && canJump) {
        velocity.y = player.maxJumpVel * (1 - waterResistanceY);
        Jump(player, true, velocity);
    } else {
        // Gravity has already acted in this frame, so this gives part of it back. A rising swimmer
        // keeps 0.7 of it, and a sinking one keeps `weight`, 0.05 by default, which makes for a
        // slow descent.
        velocity.y -= player.gravityEffect() * (1 - (velocity.y >= 0 ? risingGravityShare : weight));
    }

    if (canSwitch && HeadIsOut(box)) {
        swimType = SwimType::Float;
        springVelocity = velocity.y;
    }
    if (submerged && box.bottom() > waveTopPoint.y) ExitWater(player, velocity);
}

void Swim::Floating(AbilityManager& player, Vector2& velocity, bool canSwitch) {
    const BoxInfo& box = player.world.box;
    isFloating = true;
    player.signals.Set("floating"_name);
    SpringToSurface(box, velocity);
    velocity.x = Drift(velocity.x);
    StirSurface(velocity.x);
    // Without this a player who has just dropped in with the head out could jump off the surface
    // at once.
    if (Clock::TimerExpired(jumpCounter, 0.1f) || !HeadIsOut(box)) submerged = true;

    if (canSwitch && player.inputs.Holding(switchButton)) {
        springVelocity += 0.25f * player.gravityEffect();
        if (box.top() < waveTopPoint.y) swimType = SwimType::Swim;
    }
    Jump(player, player.jumpButtonPressed, velocity);
}

void Swim::SpringToSurface(const BoxInfo& box, Vector2& velocity) {
    const float deltaTime = Time::Delta();
    // The body rests with a point a tenth of its height above its centre at the surface. If it is
    // 2 tall, that is 1.2 above the feet.
    const float depth = waveTopPoint.y - (box.center().y + 0.1f * box.sizeY);
    springVelocity += deltaTime * (spring * depth - springVelocity * damping) * 10;
    velocity.y = springVelocity = Maths::Clamp(springVelocity, fastestDive, fastestSpringRise);

    const bool liftsFeetOut = velocity.y > 0 && box.bottom() + velocity.y * deltaTime >= waveTopPoint.y;
    if (deltaTime == 0 || !liftsFeetOut) return;
    // Goes half of the way to 0.1 below the surface, so the feet stay in the water. With the feet
    // 0.2 under and a step of 0.05 seconds, the speed becomes 1 and the body rises by 0.05. Feet
    // closer than 0.1 are drawn down instead.
    velocity.y = (waveTopPoint.y - 0.1f - box.bottom()) / deltaTime * 0.5f;
    springVelocity = 0;
}

void Swim::StirSurface(float velocityX) {
    if (Clock::Timer(floatCounter, 1)) water->ApplyImpact(particleIndex, waterImpact * -0.15f, 3);
    // In a pause the waves stand still, and a bow wave would pile up on them.
    if (velocityX == 0 || Time::Delta() == 0) return;
    water->ApplyImpact(particleIndex + (velocityX > 0 ? 1 : -1), std::abs(velocityX * 0.1f) * waterImpact * 0.02f, 4);
}

void Swim::Jump(AbilityManager& player, bool buttonPressed, Vector2& velocity) {
    if (jumpUp > 0 && buttonPressed && (submerged || canJump) && HeadIsOut(player.world.box))
        ExitWater(player, velocity);
}

void Swim::ExitWater(AbilityManager& player, Vector2& velocity) {
    velocity.y = jumpUp;
    jumpCounter = 0;
    jumpedFromWater = true;
    // The water lets go of the body, which need not be where the ability is kept. Listeners still see the swim.
    onExit.Raise(Splash(exitWE, player.world.transform, player.world.boxCollider, Vector2::down));
    for (const Name signal : {"inWater"_name, "swimming"_name, "floating"_name}) player.signals.Set(signal, false);
    submerged = inWater = isFloating = false;
    water->ApplyImpact(particleIndex, velocity.y * waterImpact * 0.025f, 4);
    player.CheckForAirJumps();
}

// With the default resistance, a walking speed of 8 and a current strength of 2 give 3. A player
// who stands still is carried at -1.
float Swim::Drift(float velocityX) const { return (velocityX - water->wave.currentStrength) * (1 - waterResistanceX); }

ImpactPacket& Swim::Splash(Name worldEffect, Ref<Transform> target, Ref<Collider> collider, Vector2 direction) const {
    return ImpactPacket::impact.Set(worldEffect, target, collider, waveTopPoint, nullptr, direction, 1, 0);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
