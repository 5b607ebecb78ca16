#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine::Interactables {

/// What a surface does to those who walk on it: slows them, is icy, or is a conveyor.
enum class FrictionType { Friction, Slide, Auto };

/// The settings of ground that is tagged "Friction". The player's `Ground` ability applies them.
class Friction final : public Component {
    DESCRIBED(Friction);

public:
    FrictionType type = FrictionType::Friction;
    float friction = 0.25f;  ///< A factor on the walking speed.
    float slideSpeed = 5;    ///< How fast the speed changes on ice, a second; four times that while steering.
    float autoSpeed = 5;     ///< The conveyor's.
    bool foldOut = false;    ///< Only for those who write levels: it changes nothing in the game.
};

}  // namespace Corvane::TaldorEngine::Interactables
