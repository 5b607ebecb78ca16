#pragma once

namespace Platform {

/// For a component that reacts when a collider of its object is clicked or tapped.
class PointerPressListener {
public:
    virtual void WhenPointerPressed() = 0;

protected:
    ~PointerPressListener() = default;
};

namespace Physics {

/// Hands each of this frame's presses to the frontmost listening object under it in the main camera. For the frame.
void SendPointerPresses();

}  // namespace Physics
}  // namespace Platform
