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
    // A throw that did not go the way the player faced leaves that facing; any other leaves it to the walk.
    if (!Compute::SameSign(facing, speedX)) velocity.x = 0.001f * facing;
    player.playerDirection = velocity.x >= 0 ? 1 : -1;
    player.signals.SetDirection(player.playerDirection);
    ResetPush(player);
}

}  // namespace Corvane::TaldorEngine::ThePlayer
