#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {
class Health;
class WorldFloat;
}  // namespace Corvane::TaldorEngine

namespace TovaleeAdventure {

/// A heart for sale. It is paid for only when it can heal, so a player who has every heart keeps the coins.
class HeartWare final : public Component {
    DESCRIBED(HeartWare);

public:
    Ref<Corvane::TaldorEngine::Health> health;
    Ref<Corvane::TaldorEngine::WorldFloat> payment;
    float cost = 5;
    float hearts = 1;
    Event<> onBought;
    /// Too few coins, or no heart missing.
    Event<> onRefused;

    void Buy();
};

}  // namespace TovaleeAdventure
