#pragma once

#include "core/characters/character.h"

namespace Corvane::TaldorEngine::AI {

/// Which character a node reads or acts on: every registered player, or the one it names.
enum class CollisionStatusType { Player, OtherCharacter };

/// Does `act` to the named character, or to each of `players` in turn. False if there was none.
template <class Players, class Act>
bool ForCharacters(CollisionStatusType type, Character* reference, const Players& players, Act&& act) {
    if (type == CollisionStatusType::OtherCharacter) {
        if (reference) act(*reference);
        return reference;
    }
    bool any = false;
    for (Character& player : players) {
        act(player);
        any = true;
    }
    return any;
}

}  // namespace Corvane::TaldorEngine::AI
