/*
 * Redraws the controls below a group when its interactable flag really changes, and looks up an
 * object's own enabled group.
 */
#include "platform/ui/canvas_group.h"

#include "platform/reflect/describe.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

DESCRIBE(CanvasGroup, Component, FIELDS(alpha, blocksPointer, interactable), METHODS(SetAlpha, SetInteractable));

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // They ask the groups above for their state, so the flag is already set here.
    for (Selectable* control : Owner().FindAllBelow<Selectable>()) control->ShowCurrentState();
}

const CanvasGroup* CanvasGroup::On(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

}  // namespace Platform
