/*
 * Runs a cannon ride in two phases: the player is held on the cannon while follow is set, then
 * flies along a direction while active is set. Follow and Activate switch the phase from outside,
 * and ExecuteAbility acts on it frame by frame. Reset ends either phase and undoes what belongs to
 * it.
 */
#include "player/abilities/riding/cannon.h"

#include "platform/render/sprite_renderer.h"
#include "player/player.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

constexpr float maxForce = 1000;

}  // namespace

DESCRIBE(Cannon, Ability, METHODS(SetToCannonPosition), WATCHED(active, active), WATCHED(follow, follow),
         WATCHED(force, force));

void Cannon::Follow(Transform& cannonRef) {
    cannon = &cannonRef;
    follow = true;
    SetToCannonPosition();
}

void Cannon::Activate(Vector2 directionRef, float forceRef, float airFrictionRef, float shootOffsetRef) {
    cannon = nullptr;
    direction = directionRef;
    force = forceRef;
    airFriction = airFrictionRef;
    shootOffset = shootOffsetRef;
    active = true;
    follow = false;
}

void Cannon::SetToCannonPosition() {
    if (!cannon) return;
    Transform& transform = GetTransform();
    // Only x and y come from the cannon; the player keeps its own depth.
    transform.SetPosition(Vector3(cannon->PositionXY(), transform.Position().z));
}

// Whoever cuts the ride short gets the player back as the cannon found it: with its buttons, and, from the barrel,
// hurtable and seen again.
void Cannon::Reset(AbilityManager& player) {
    // Both flags are read as they are cleared, since they decide what is given back. A Reset
    // outside a ride finds neither set and leaves the input block alone.
    const bool loaded = std::exchange(follow, false);
    const bool flying = std::exchange(active, false);
    cannon = nullptr;
    if (loaded) {
        if (auto* health = Owner().Find<Health>()) health->CanTakeDamage(true);
        if (auto* sprite = Owner().FindBelow<Platform::SpriteRenderer>()) sprite->SetEnabled(true);
    }
    if (loaded || flying) player.inputs.Block(false);
}

bool Cannon::IsAbilityRequired(AbilityManager&, Vector2&) { return !pause && (active || follow); }

void Cannon::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (follow) return Hold(player, velocity);
    Fly(player, velocity);
}

void Cannon::Hold(AbilityManager& player, Vector2& velocity) {
    velocity = Vector2::zero;
    // Once the cannon is gone there is nothing to be pinned to, so the ride ends here instead of
    // holding the player for good.
    if (cannon) return SetToCannonPosition();
    Reset(player);
}

void Cannon::Fly(AbilityManager& player, Vector2& velocity) {
    player.signals.Set("cannonBlast"_name);
    // With an airFriction of 2 the force falls by 20 a second, so a force of 30 lasts 1.5 seconds.
    // The clamp also caps a stronger shot at maxForce.
    force = std::clamp(force - airFriction * 10 * Time::Delta(), 0.f, maxForce);
    velocity = direction * (shootOffset + force);
    shootOffset = 0;

    const WorldCollision& world = player.world;
    // A blocked axis is lost for the rest of the flight: (0.6, 0.8) goes on as (0, 0.8) after a
    // wall, and a ceiling then ends it. The change shows in the next frame's velocity.
    if (world.onWall()) direction.x = 0;
    if (world.onCeiling) direction.y = 0;
    if (direction.LengthSquared() < 1e-10f || force <= 0 || world.onGround) Land(player);
}

void Cannon::Land(AbilityManager& player) {
    player.signals.Set("cannonBlast"_name, false);
    Reset(player);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
