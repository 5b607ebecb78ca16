/*
 * Moves a point mass by Verlet integration: velocity is the gap between the present and the old
 * position, so a shift of the present one alone also changes the speed.
 */
#include "combat/verlet/particle.h"

DESCRIBE(Particle, Record, FIELDS(x, y, oldx, oldy, gravity, anchor, acceleration));

void Particle::Set(Vector2 start, float pull, bool anchored) {
    SetPosition(start);
    gravity = pull;
    anchor = anchored;
}

void Particle::SetPosition(Vector2 place) {
    x = oldx = place.x;
    y = oldy = place.y;
}

void Particle::Step(float frictionX, float frictionY) {
    if (anchor) return;
    // At y 4.9, from 5 before, with gravity -0.01 and full friction factors, the next y is 4.79.
    const Vector2 carried = velocity() * Vector2(frictionX, frictionY);
    oldx = x;
    oldy = y;
    x = x + carried.x + acceleration.x;
    y = y + carried.y + gravity + acceleration.y;
    acceleration = Vector2::zero;
}
