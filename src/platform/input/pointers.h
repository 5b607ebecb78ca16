#pragma once

#include "platform/maths/vector.h"
#include "platform/scene/handlers.h"

namespace Platform {

/// The mouse or one finger, as a thing that points and presses. A pen is reported as the mouse.
struct PointerSample {
    enum class Device { Mouse, Touch };

    Device device = Device::Mouse;
    int touchId = 0;
    bool contact = false;  ///< The left button or the finger is down.
    Vector2 position;
    double time = 0;  ///< Real seconds since the start.
};

class Pointers {
public:
    /// Raised for each pointer that moved, went down or came up, before the frame's hooks run.
    static inline Handlers<const PointerSample&> onChanged;

    /// For the frame.
    static void RaiseChanges();
};

}  // namespace Platform
