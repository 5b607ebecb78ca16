#pragma once

#include "platform/maths/vector.h"

// A component derives from these to hear from the event system. A press, a drag, the wheel and a cancel go to the
// nearest object at or above their target that has a handler for them. What begins always ends: exit, up, the end of a
// drag and deselect also reach a component that was switched off in between.

namespace Platform {

/// The mouse with its left button, or one finger. Positions are pixels from the bottom left of the screen.
struct Pointer {
    static constexpr int mouse = -1;

    int id = mouse;  ///< Or the touch's id.
    Vector2 position;
    Vector2 delta;  ///< Movement since the last frame.
};

/// The pointer came over the object or one of its descendants, or left them.
class HoverHandler {
public:
    virtual void WhenPointerEntered(const Pointer&) {}
    virtual void WhenPointerExited(const Pointer&) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual bool TakesPresses() const { return true; }
    virtual void WhenPointerDown(const Pointer&) {}
    /// Wherever the pointer is by then.
    virtual void WhenPointerUp(const Pointer&) {}
    /// Follows the up, if the pointer is still over the object and dragged nothing else.
    virtual void WhenClicked(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual bool TakesDrags() const { return true; }
    virtual void WhenDragBegan(const Pointer&) {}
    virtual void WhenDragged(const Pointer&) {}
    virtual void WhenDragEnded(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void WhenWheelTurned(Vector2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

class SelectionHandler {
public:
    virtual void WhenSelected() {}
    virtual void WhenDeselected() {}
    /// Enter, Space or the gamepad's south button, while selected.
    virtual void WhenSubmitted() {}
    /// A key or stick asked to move along one axis, while selected.
    virtual void WhenNavigated(Vector2 /*direction*/) {}

protected:
    ~SelectionHandler() = default;
};

/// Escape or the gamepad's east button, while the selection is at or below the object (or, for `UiEvents`, while it
/// lies below no object that takes them). The game's buttons then do not see that press.
class CancelHandler {
public:
    virtual bool TakesCancels() const { return true; }
    virtual void WhenCancelled() = 0;

protected:
    ~CancelHandler() = default;
};

}  // namespace Platform
