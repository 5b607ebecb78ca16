#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine::Interactables {

/// One point of a water surface. It moves only up and down.
struct Point {
    DESCRIBED(Point);

    float x = 0;
    float y = 0;
    float velocity = 0;  ///< Per physics step.

    Vector2 position() const { return {x, y}; }
};

}  // namespace Corvane::TaldorEngine::Interactables
