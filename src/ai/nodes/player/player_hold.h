#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {
class Player;
}

namespace Corvane::TaldorEngine::AI {

/// The input block of a node that takes hold of the player. It lifts only a block that its own run set: every node is
/// reset, whether it ran or not, and must leave alone the blocks of pause, dialogue and other nodes.
class PlayerHold {
public:
    void Block(Player& player);
    void Release();
    bool IsHolding() const { return held; }

private:
    Ref<Player> held;
};

}  // namespace Corvane::TaldorEngine::AI
