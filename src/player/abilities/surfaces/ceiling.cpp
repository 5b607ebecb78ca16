/*
 * Holds the player against a ceiling while jump is held or autoGrip is set, with its sideways
 * speed scaled by friction. ExecuteAbility first sets the gripping velocity, and on a jump press
 * JumpOff replaces the vertical part. After collisions the player is latched to a ceiling that
 * moves.
 */
#include "player/abilities/surfaces/ceiling.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Ceiling, Ability, FIELDS(friction, autoGrip, edgeJump, jumpScale));

bool Ceiling::IsAbilityRequired(AbilityManager& player, Vector2&) {
    return !pause && player.world.onCeiling && !HasTag(player.world.verticalTransform, "NoClimb"_name) &&
           (autoGrip || player.jumpButtonHold);
}

void Ceiling::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    // Pressing upwards keeps the contact.
    velocity = {velocity.x * friction, 1 - player.gravityEffect()};
    // Withdrawn in the frame of the press, which already lets go.
    player.signals.Set("ceilingClimb"_name, !player.jumpButtonPressed);
    if (player.jumpButtonPressed) JumpOff(player, velocity);
}

void Ceiling::PostCollisionExecute(AbilityManager& player, Vector2) {
    WorldCollision& world = player.world;
    if (pause || !world.useMovingPlatform || !world.onCeiling) return;
    MovingPlatform::LatchToPlatform(world, world.verticalTransform, LatchMPType::Ceiling);
}

void Ceiling::JumpOff(AbilityManager& player, Vector2& velocity) const {
    const Transform* ceiling = player.world.verticalTransform;
    const bool jumpsThrough = edgeJump && ceiling && As<EdgeCollider>(ceiling->Owner().Find<Collider>());
    // Without an edge to pass, the upward push gives way to gravity's effect alone, so the grip
    // ends and the player drops.
    velocity.y = jumpsThrough ? player.maxJumpVel * jumpScale : player.gravityEffect();
    if (jumpsThrough) player.CheckForAirJumps(1);

    // A sinking platform's speed counts twice, so the player drops clear of it.
    MovingPlatformInfo& platform = player.world.mp;
    if (platform.velocity().y > 0) return platform.Launch(velocity);
    platform.Launch(velocity, velocity.y);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
