#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/events/ui_handlers.h"

/// Turns the mouse, touches, keys and gamepads into calls of the UI handlers. It always exists: no scene needs an
/// object for it. HitTest says what lies under any pixel.
namespace Platform::EventSystem {

/// The object that keys and gamepads act on, or null. It stays selected while inactive.
SceneObject* Selected();
/// Any object may be selected; null clears the selection.
void Select(SceneObject* object);

/// Whether the mouse, or the finger with that id, was over some UI at the start of this frame.
bool IsPointerOverUi(int pointerId = Pointer::mouse);

/// For the frame, before the frame hooks.
void Update();

}  // namespace Platform::EventSystem
