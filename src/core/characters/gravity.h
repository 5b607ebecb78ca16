#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// A character's own gravity, worked out from how high and how long it should jump.
class Gravity {
    DESCRIBED(Gravity);

public:
    float jumpHeight = 4;
    float jumpTime = 0.75f;   ///< Seconds, up and down.
    float multiplier = 1.5f;  ///< While falling.
    float terminalVelocity = 40;

    void Initialize();
    /// Applies one frame of it. On a surface that leaves a slight fall, which keeps the feet in touch.
    void Execute(bool onSurface, Vector2& velocity);

    /// Negative, in units a second squared.
    float gravity() const { return acceleration; }
    /// The take-off speed of a full jump.
    float jumpVelocity() const { return takeOffSpeed; }
    /// What the last `Execute` added to the vertical velocity.
    float gravityEffect() const { return lastChange; }

private:
    float acceleration = 0;
    float takeOffSpeed = 0;
    float lastChange = 0;
};

}  // namespace Corvane::TaldorEngine
