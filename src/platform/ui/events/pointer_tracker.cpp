/*
 * Turns the moves, presses and releases of one pointer into hover, press, click and drag calls.
 * MoveTo comes first, as Press and Release act on the target it finds. A press remembers its press
 * handler and its drag handler separately, and these get the later calls wherever the pointer
 * goes.
 */
#include "platform/ui/events/pointer_tracker.h"

#include "platform/ui/events/dispatch.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"

namespace Platform {
namespace {

/// Pixels that a pressed pointer may wander and still click.
constexpr float dragThreshold = 10;

}  // namespace

void PointerTracker::MoveTo(Vector2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    target = HitTest::Front(position);
    Hover(target);
    if (draggable && pointer.delta != Vector2::zero) Drag();
}

void PointerTracker::Press() {
    pressPosition = pointer.position;
    pressed = Dispatch::Nearest<PressHandler>(target);
    draggable = Dispatch::Nearest<DragHandler>(target);
    const SceneObject* selected = EventSystem::Selected();
    // Pressing outside the selected object clears the selection. This precedes the down call, so
    // that a control can select itself in it.
    if (selected && !(target && target->GetTransform().IsWithin(selected->GetTransform())))
        EventSystem::Select(nullptr);
    Dispatch::Send(pressed, &PressHandler::WhenPointerDown, pointer);
}

void PointerTracker::Release() {
    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(draggable, nullptr);
    Dispatch::SendEnding(released, &PressHandler::WhenPointerUp, pointer);
    // Compares handlers, not targets: pressing a button's label and releasing on its icon still
    // clicks the button.
    if (released.Get() == Dispatch::Nearest<PressHandler>(target)) {
        Dispatch::Send(released, &PressHandler::WhenClicked, pointer);
    }
    if (std::exchange(isDragging, false)) Dispatch::SendEnding(dragged, &DragHandler::WhenDragEnded, pointer);
}

void PointerTracker::Hover(SceneObject* front) {
    const Ref<SceneObject> over = front;
    std::erase_if(hovered, [&](const Ref<SceneObject>& object) {
        // Keeps what is still at or above the front object. Moving between two buttons of a panel
        // sends an exit to one and an enter to the other, and nothing to the panel.
        if (object && over && over->GetTransform().IsWithin(object->GetTransform())) return false;
        Dispatch::SendEnding(object, &HoverHandler::WhenPointerExited, pointer);
        return true;
    });
    for (Transform* place = over ? &over->GetTransform() : nullptr; place; place = place->Parent()) {
        const Ref<SceneObject> object = place->Owner();
        if (std::find(hovered.begin(), hovered.end(), object) != hovered.end()) continue;
        hovered.push_back(object);
        Dispatch::Send(object, &HoverHandler::WhenPointerEntered, pointer);
    }
}

void PointerTracker::Drag() {
    if (!isDragging) {
        // Measured straight from the press point, so small movements back and forth do not add up
        // to a drag.
        if (Distance(pointer.position, pressPosition) < dragThreshold) return;
        isDragging = true;
        // Scrolling a list by one of its buttons must not click the button.
        if (pressed != draggable) {
            // An object that handles both, such as a slider, keeps its press and gets the up on
            // release.
            Dispatch::SendEnding(std::exchange(pressed, nullptr), &PressHandler::WhenPointerUp, pointer);
        }
        Dispatch::Send(draggable, &DragHandler::WhenDragBegan, pointer);
    }
    Dispatch::Send(draggable, &DragHandler::WhenDragged, pointer);
}

}  // namespace Platform
