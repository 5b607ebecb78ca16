#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// An area that a designer marks in the level.
class SimpleBounds {
    DESCRIBED(SimpleBounds);

public:
    Vector2 position;  ///< The bottom left corner.
    Vector2 size{10, 5};

    // The edges, as of the last `Initialize()`.
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    void Initialize();
    /// Forgives 0.1 above and below, so that feet on the bottom edge are inside.
    bool Contains(Vector2 point) const;
    Vector2 bottomCenter() const { return position + Vector2(size.x / 2, 0); }

    /// Makes the "raw" rectangle keep its present place relative to `followed`. The edges do not follow.
    void Initialize(Transform& followed);
    Vector2 rawPosition() const { return target->PositionXY() + startOffset; }
    bool ContainsRaw(Vector2 point) const;

private:
    Ref<Transform> target;
    Vector2 startOffset;
};

}  // namespace Corvane
