#pragma once

#include "combat/verlet/stick.h"

namespace Corvane::TaldorEngine::Interactables {

/// A chain that hangs between its object and a point to the right of it: what bridges and zip lines share.
class SlungChain : public Component {
    DESCRIBED(SlungChain);

public:
    /// Where a vertical line meets the chain.
    struct Crossing {
        Vector2 point;
        int index = 0;  ///< Of the stick.
    };

    int stiffness = 5;
    float bounce = 0.5f;         ///< How hard characters push it down.
    bool createOnAwake = false;  ///< Otherwise a bake builds it.
    std::vector<Stick> stick;
    std::vector<Particle> particle;
    Rect rect;  ///< Characters whose centre is outside it are ignored.
    Vector3 endOffset;
    float gravity = 0.05f;  ///< Per physics step.
    float areaHeight = 10;
    float areaOffset = 5;  ///< How far `rect` reaches below the object.

protected:
    void BuildChain(int segments);
    /// The crossing between two heights. An `x` beyond an end counts as that end.
    std::optional<Crossing> TetherIntersection(float x, float fromY, float toY) const;
    /// The same, over the whole height of `rect`.
    std::optional<Crossing> TetherIntersection(float x) const { return TetherIntersection(x, rect.Max().y, rect.y); }
    void PushDown(const Crossing& crossing, float strength);
};

}  // namespace Corvane::TaldorEngine::Interactables
