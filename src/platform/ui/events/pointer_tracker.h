#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/events/ui_handlers.h"

namespace Platform {

/// Turns what one pointer does into events.
class PointerTracker {
public:
    explicit PointerTracker(int id) : pointer{id} {}

    int Id() const { return pointer.id; }
    /// The object in front under it, or null.
    SceneObject* Target() const { return target; }

    /// Once a frame, before a press or release.
    void MoveTo(Vector2 position);
    void Press();
    void Release();
    /// The finger is gone, so it hovers over nothing.
    void Leave() { Hover(nullptr); }

private:
    void Hover(SceneObject* front);
    void Drag();

    Pointer pointer;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> hovered;  ///< The target and its ancestors.
    Ref<SceneObject> pressed;
    Vector2 pressPosition;
    Ref<SceneObject> draggable;
    bool isDragging = false;
};

}  // namespace Platform
