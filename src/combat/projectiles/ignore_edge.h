#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// When a shot passes through one-way edges.
enum class IgnoreEdge { IgnoreAlways, NeverIgnore, IgnoreIfUpDirection };

inline bool PassesEdge(IgnoreEdge rule, const Collider& collider, Vector2 heading) {
    const bool passes = rule == IgnoreEdge::IgnoreAlways || (rule == IgnoreEdge::IgnoreIfUpDirection && heading.y > 0);
    return passes && As<EdgeCollider>(&collider);
}

/// Where a ray ended that may have passed through edges.
struct Reach {
    Hit hit;              ///< Of its last stretch.
    float passed = 0;     ///< The length of the stretches before that.
    bool gaveUp = false;  ///< There were too many edges.

    float Length() const { return passed + hit.distance; }
};

/// Each edge passed starts a new stretch of the full length.
Reach CastPastEdges(Vector2 origin, Vector2 direction, float length, LayerMask layers, IgnoreEdge rule);

}  // namespace Corvane::TaldorEngine
