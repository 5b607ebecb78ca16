#pragma once

#include "ai/tree/root.h"

namespace Corvane::TaldorEngine::AI {

/// The velocity that covers this displacement in the AI's frame; zero while time stands still.
inline Vector2 VelocityFor(Vector2 displacement) {
    return Root::deltaTime > 0 ? displacement / Root::deltaTime : Vector2::zero;
}

// The velocity towards a goal: `speed`, or less where that would overshoot in this frame.

inline Vector2 VelocityTowards(Vector2 from, Vector2 goal, float speed) {
    return VelocityFor(MoveTowards(from, goal, speed * Root::deltaTime) - from);
}

inline float VelocityTowards(float from, float goal, float speed) {
    return VelocityTowards({from, 0}, {goal, 0}, speed).x;
}

}  // namespace Corvane::TaldorEngine::AI
