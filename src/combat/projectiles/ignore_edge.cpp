/*
 * Follows a shot through edges by casting again from just behind each one, until a ray misses or
 * meets something it cannot pass.
 */
#include "combat/projectiles/ignore_edge.h"

namespace Corvane::TaldorEngine {

Reach CastPastEdges(Vector2 origin, Vector2 direction, float length, LayerMask layers, IgnoreEdge rule) {
    constexpr int mostRays = 25;
    constexpr float clearance = 0.001f;

    float passed = 0;
    for (int ray = 0; ray < mostRays; ++ray) {
        const Hit hit = Physics::CastRay(origin, direction, length, layers);
        if (!hit || !PassesEdge(rule, *hit.collider, direction)) return {hit, passed};
        passed += hit.distance > 0 ? hit.distance : clearance;
        origin = hit.point + direction * clearance;
    }
    // After 25 edges in a row the result has no hit, and passed holds the length so far.
    return {.passed = passed, .gaveUp = true};
}

}  // namespace Corvane::TaldorEngine
