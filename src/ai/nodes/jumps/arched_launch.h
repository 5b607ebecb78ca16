#pragma once

#include "ai/tree/root.h"
#include "core/maths/compute.h"

// What the nodes that jump, slam and leap onto walls share. A jump has a launch frame, which writes the vertical
// velocity, and flight frames, which write again the horizontal speed that the launch gave, so nothing bends the arc.

namespace Corvane::TaldorEngine::AI {

/// The arc that peaks `height` above the higher end and comes down on `point`: its launch velocity, and its flight
/// time in seconds (0 when there is no such arc).
struct Arc {
    Vector2 velocity;
    float time = 0;

    static Arc To(Vector2 from, Vector2 point, float height, float gravity) {
        const Vector2 velocity = Compute::ArchObject(from, point, height, gravity);
        if (velocity == Vector2::zero) return {};
        const float rise = height + std::max(point.y - from.y, 0.f);
        return {velocity, std::sqrt(-2 * rise / gravity) + std::sqrt(-2 * (rise - (point.y - from.y)) / gravity)};
    }
};

/// Writes the vertical launch speed towards `point` and gives the horizontal speed of the flight. Half a frame of
/// gravity is taken off, since the AI received a whole frame of it before its nodes ran.
inline float LaunchVelocity(Root& root, Vector2 point, float height, float deltaTime = Root::deltaTime) {
    const float gravity = root.gravity->gravity();
    const Vector2 velocity = Compute::ArchObject(root.position, point, height, gravity);
    root.velocity.y = velocity.y + gravity * deltaTime * 0.5f;
    return velocity.x;
}

/// The same, marking the frame as a jump.
inline float Launch(Root& root, Vector2 point, float height, float deltaTime = Root::deltaTime) {
    root.hasJumped = true;
    return LaunchVelocity(root, point, height, deltaTime);
}

/// A sideways reach at least `min` and at most `max` long, going right from where it stands.
inline float JumpReach(float distance, float min, float max) {
    if (std::abs(distance) < min) distance = distance < 0 ? -min : min;
    return Maths::Clamp(distance, -max, max);
}

/// +1 for a wall on the right, -1 for one on the left.
inline int WallSide(const WorldCollision& world) { return world.rightWall ? 1 : -1; }

}  // namespace Corvane::TaldorEngine::AI
