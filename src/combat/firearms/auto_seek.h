#pragma once

#include "platform/physics/prelude.h"
#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// Looks for the nearest target every so often.
class AutoSeek {
    DESCRIBED(AutoSeek);

public:
    LayerMask layer;
    float maxRadius = 10;
    float searchRate = 0.5f;
    bool autoShoot = false;
    Event<> onFoundTarget;  ///< A search chose another target than it had.

    bool newTarget = false;  ///< The aim has yet to glide over to it.
    bool found = false;      ///< The last search found a target, which may have gone since.

    void Seek(Vector2 position, bool& fire);
    /// Whether there is a target to turn to.
    bool Rotate() const { return found && currentTarget; }
    Vector2 Position(Vector2 defaultPosition) const;
    void Reset();

private:
    Collider* FindNearest(Vector2 position) const;

    float counter = 0;
    Ref<Collider> currentTarget;
};

}  // namespace Corvane::TaldorEngine
