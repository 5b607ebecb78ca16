/*
 * Moves a chain in two stages: free motion for all particles, then repeated length corrections,
 * each of which builds on those before it.
 */
#include "combat/verlet/stick.h"

namespace {

void Nudge(Particle& particle, Vector2 offset) {
    // The other end still moves only its own share, so later passes close the rest.
    if (particle.anchor) return;
    particle.x += offset.x;
    particle.y += offset.y;
}

}  // namespace

DESCRIBE(Stick, Record, FIELDS(first, second, length));

void Stick::StepChain(std::vector<Particle>& particles, std::span<const Stick> sticks, int stiffness) {
    for (Particle& particle : particles) particle.Step();
    for (int pass = 0; pass < stiffness; ++pass) {
        for (const Stick& stick : sticks) stick.Step(particles);
    }
}

void Stick::Step(Particle& a, Particle& b) const {
    const Vector2 span = b.position() - a.position();
    const float squared = span.LengthSquared();
    // Two particles at one spot give no direction, and would divide by zero.
    if (squared == 0) return;
    // Right to the first order near the rest length, which spares a square root.
    const Vector2 correction = span * ((length * length - squared) / squared * 0.25f);
    // At rest length 1 and a distance of 1.1, each free end moves about 0.048 inward.
    Nudge(a, -correction);
    Nudge(b, correction);
}

void Stick::ApplyAcceleration(std::vector<Particle>& list, Vector2 push) const {
    list.at(first).ApplyAcceleration(push);
    list.at(second).ApplyAcceleration(push);
}
