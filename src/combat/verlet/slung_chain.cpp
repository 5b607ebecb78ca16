/*
 * Builds a chain anchored at both ends, finds where a vertical line crosses it, and passes pushes
 * to the stick that was hit. BuildChain comes first, since it also sets the rect that limits the
 * crossing search.
 */
#include "combat/verlet/slung_chain.h"

#include "core/maths/compute.h"

namespace Corvane::TaldorEngine::Interactables {

DESCRIBE(SlungChain, Component,
         FIELDS(stiffness, bounce, createOnAwake, stick, particle, rect, endOffset, gravity, areaHeight, areaOffset));

void SlungChain::BuildChain(int segments) {
    const Vector2 start = GetTransform().PositionXY();
    particle.clear();
    stick.clear();
    for (int i = 0; i < segments; ++i) {
        // An offset of (6, 0) in 3 segments puts particles at 0, 2 and 4, and the last, at 6,
        // follows after the loop.
        particle.emplace_back(start + endOffset.XY() * (static_cast<float>(i) / segments), -gravity, i == 0);
        stick.emplace_back(i, i + 1, endOffset.Length() / segments);
    }
    particle.emplace_back(start + endOffset.XY(), -gravity, true);
    rect = {start.x, start.y - areaOffset, std::abs(endOffset.x), areaHeight};
}

std::optional<SlungChain::Crossing> SlungChain::TetherIntersection(float x, float fromY, float toY) const {
    constexpr float margin = 0.01f;
    // Stays just inside the ends, where a vertical line still meets the outer sticks.
    x = Maths::Clamp(x, rect.x + margin, rect.Max().x - margin);
    for (int i = 0; i < std::ssize(stick); ++i) {
        const auto point = Compute::LineIntersection({x, fromY}, {x, toY}, particle.at(stick[i].first).position(),
                                                     particle.at(stick[i].second).position());
        if (point) return Crossing{*point, i};
    }
    return {};
}

void SlungChain::PushDown(const Crossing& crossing, float strength) {
    stick.at(crossing.index).ApplyAcceleration(particle, Vector2::down * bounce * strength);
}

}  // namespace Corvane::TaldorEngine::Interactables
