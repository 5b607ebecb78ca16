/*
 * Small input helpers shared by the pan, rotate and zoom controls.
 */
#pragma once

#include "platform/prelude.h"
#include "platform/services/application.h"

namespace Corvane::Vantrel2DCamera {

// The order matters, since the value itself is passed to Input as the button number: Left is 0,
// Middle is 2.
enum class MouseButton { Left, Right, Middle, None };

inline bool HasMouse() { return Platform::Host::Current().IsDesktop(); }
inline bool IsPressed(MouseButton button) { return Input::MousePressed(static_cast<int>(button)); }
inline bool IsHeld(MouseButton button) { return Input::MouseHeld(static_cast<int>(button)); }
inline bool IsMoving(const Platform::Touch& touch) { return touch.phase == Platform::Touch::Phase::Moved; }

/// -1, 1, or 0 for both keys or neither.
inline float KeyAxis(KeyCode negative, KeyCode positive) {
    return static_cast<float>(Input::KeyHeld(positive) - Input::KeyHeld(negative));
}

}  // namespace Corvane::Vantrel2DCamera
