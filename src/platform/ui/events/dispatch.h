#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/events/ui_handlers.h"

/// How the event system finds and calls handlers.
namespace Platform::Dispatch {

inline bool Takes(const PressHandler& handler) { return handler.TakesPresses(); }
inline bool Takes(const DragHandler& handler) { return handler.TakesDrags(); }
inline bool Takes(const CancelHandler& handler) { return handler.TakesCancels(); }
inline bool Takes(const WheelHandler&) { return true; }

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        const auto* handler = As<Handler>(component);
        return handler && component->IsActiveAndEnabled() && Takes(*handler);
    });
}

/// The first object at or above `target` that handles the event, or null.
template <class Handler>
SceneObject* Nearest(SceneObject* target) {
    for (Transform* place = target ? &target->GetTransform() : nullptr; place; place = place->Parent()) {
        if (Handles<Handler>(place->Owner())) return &place->Owner();
    }
    return nullptr;
}

/// Calls the handlers of the object, if there is one, that are active and enabled.
template <class Handler, class... Parameters>
void Send(SceneObject* object, void (Handler::*method)(Parameters...), const auto&... arguments) {
    if (!object) return;
    object->Send([&](Component& component) {
        auto* handler = As<Handler>(&component);
        if (handler && component.IsActiveAndEnabled()) (handler->*method)(arguments...);
    });
}

/// Like Send, but also to handlers that are switched off.
template <class Handler, class... Parameters>
void SendEnding(SceneObject* object, void (Handler::*method)(Parameters...), const auto&... arguments) {
    if (!object) return;
    object->Send([&](Component& component) {
        if (auto* handler = As<Handler>(&component)) (handler->*method)(arguments...);
    });
}

}  // namespace Platform::Dispatch
