/*
 * Sets or lifts a player's input block, remembering whom it blocked so that a second Release does
 * nothing.
 */
#include "ai/nodes/player/player_hold.h"

#include "player/player.h"

namespace Corvane::TaldorEngine::AI {

void PlayerHold::Block(Player& player) {
    player.BlockInput(true);
    held = player;
}

void PlayerHold::Release() {
    if (held) held->BlockInput(false);
    held = nullptr;
}

}  // namespace Corvane::TaldorEngine::AI
