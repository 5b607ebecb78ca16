#include "player/abilities/damage/player_thrown.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(PlayerThrown, ForcedMove, FIELDS(throwTime), METHODS(ActivateThrow));

void PlayerThrown::ActivateThrow() {
    if (character) Begin(Vector2(character->signals.characterDirection, 1), throwTime);
}

bool PlayerThrown::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    character = player.character;
    return ForcedMove::IsAbilityRequired(player, velocity);
}

void PlayerThrown::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (IsFirstFrame()) Kick(player, velocity, jumpForce);
    if (!Advance(velocity)) return Finish(player, velocity);
    player.signals.Set("thrown"_name);
    player.signals.Set("thrownLeft"_name, facing < 0);
    player.signals.Set("thrownRight"_name, facing > 0);
}

void PlayerThrown::Finish(AbilityManager& player, Vector2& velocity) {
    // Motion left against the facing the throw began with keeps that facing, and none at all faces right, as a throw
    // without input does. A throw of no time has no motion to read, so it keeps the facing; any other leaves it to
    // the walk.
    if (!Compute::SameSign(facing, speedX))
        velocity.x = !HasDuration() ? 0.001f * facing : speedX <= 0 ? 0.001f : -0.001f;
    player.playerDirection = velocity.x >= 0 ? 1 : -1;
    player.signals.SetDirection(player.playerDirection);
    ResetPush(player);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
