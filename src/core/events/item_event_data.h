#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// What an item tells the receivers of its event, and their answer.
struct ItemEventData {
    float genericFloat = 0;     ///< An amount.
    std::string genericString;  ///< The name of a tool or a projectile.
    bool toggle = false;
    std::optional<bool> success = false;  ///< Whether a receiver acted; empty while none has answered.

    void Reset(float amount, std::string_view text, bool toggles) {
        *this = {amount, std::string(text), toggles, std::nullopt};
    }
};

using EventItem = Event<ItemEventData&>;

}  // namespace Corvane
