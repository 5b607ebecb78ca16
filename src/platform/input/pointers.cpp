/*
 * Turns the frame's mouse and touch state into samples for the handlers of `onChanged`, the mouse
 * first and then the fingers.
 */
#include "platform/input/pointers.h"

#include "platform/frame/time.h"
#include "platform/input/input.h"

namespace Platform {

void Pointers::RaiseChanges() {
    constexpr KeyCode button = KeyCode::MouseLeft;
    // Taken once, so that all samples of a frame carry the same time.
    const double now = Time::PreciseRealNow();
    if (Input::KeyPressed(button) || Input::KeyReleased(button) || Input::MouseDelta() != Vector2::zero) {
        onChanged.Raise({PointerSample::Device::Mouse, 0, Input::KeyHeld(button), Input::MousePosition(), now});
    }
    for (const Touch& touch : Input::Touches()) {
        // A resting finger is left out, but one that has ended is reported, without contact.
        if (touch.phase == Touch::Phase::Stationary) continue;
        onChanged.Raise(
            {PointerSample::Device::Touch, touch.id, touch.phase != Touch::Phase::Ended, touch.position, now});
    }
}

}  // namespace Platform
