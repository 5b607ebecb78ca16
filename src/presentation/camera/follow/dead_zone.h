#pragma once

#include "platform/prelude.h"

namespace Corvane::Vantrel2DCamera {

/// A window that the target moves in freely, and pushes along once it reaches an edge.
class DeadZone {
    DESCRIBED(DeadZone);

public:
    Vector2 size;  ///< World units; 0 means none on that axis. The window takes a new size at the next reset.

    void Set(Vector2 target);
    /// The window's centre.
    Vector2 Position(Vector2 target);

private:
    struct Zone {
        float a = 0;  ///< The low edge.
        float b = 0;

        void Set(float center, float length);
        float Push(float position);
    };

    Zone x;
    Zone y;
};

}  // namespace Corvane::Vantrel2DCamera
