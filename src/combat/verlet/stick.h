#pragma once

#include "combat/verlet/particle.h"

/// Keeps two particles a fixed distance apart.
struct Stick {
    DESCRIBED(Stick);

    // Indices into the owner's particles.
    int first = 0;
    int second = 0;
    float length = 1;

    Stick() = default;
    Stick(int from, int to, float restLength) : first(from), second(to), length(restLength) {}

    /// One physics step of a whole chain: every particle moves freely, then every stick corrects `stiffness` times.
    static void StepChain(std::vector<Particle>& particles, std::span<const Stick> sticks, int stiffness);

    void Set(int from, int to, float restLength) { *this = {from, to, restLength}; }
    void SetLength(float restLength) { length = restLength; }

    /// Moves each free end by about half the error. The correction becomes velocity in the next free step.
    void Step(Particle& a, Particle& b) const;
    void Step(std::vector<Particle>& list) const { Step(list.at(first), list.at(second)); }
    void ApplyAcceleration(std::vector<Particle>& list, Vector2 push) const;
};
