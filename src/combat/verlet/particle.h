#pragma once

#include "platform/prelude.h"

/// A point mass of a rope, a bridge or the like. Its speeds are displacements per physics step: nothing here is
/// multiplied by a time.
struct Particle {
    DESCRIBED(Particle);

    float x = 0;
    float y = 0;
    float oldx = 0;
    float oldy = 0;
    float gravity = 0;     ///< Negative pulls down.
    bool anchor = false;   ///< Only its owner moves it.
    Vector2 acceleration;  ///< A push that the next free step uses up.

    Particle() = default;
    Particle(Vector2 start, float pull, bool anchored) { Set(start, pull, anchored); }

    Vector2 position() const { return {x, y}; }
    Vector2 oldPosition() const { return {oldx, oldy}; }
    Vector2 velocity() const { return position() - oldPosition(); }

    void Set(Vector2 start, float pull, bool anchored);
    /// Leaves it at rest.
    void SetPosition(Vector2 place);
    /// Replaces any push that is still pending.
    void ApplyAcceleration(Vector2 push) { acceleration = push; }
    /// The factors are the share of its motion that it keeps on each axis.
    void Step(float frictionX = 1, float frictionY = 1);
};
