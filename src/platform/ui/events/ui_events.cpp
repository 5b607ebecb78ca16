/*
 * Lists the components while they are enabled, and picks the last one listening for cancels, for
 * when nothing at or above the selection takes them.
 */
#include "platform/ui/events/ui_events.h"

#include "platform/reflect/describe.h"

namespace Platform {
namespace {

/// In the order in which they were opened.
Registry<UiEvents> open;

}  // namespace

DESCRIBE(UiEvents, Component,
         FIELDS(onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onSelect, onDeselect, onSubmit,
                onCancel),
         REQUIRES(RectTransform));

void UiEvents::WhenEnabled() { open.Add(this); }

void UiEvents::WhenDisabled() { open.Remove(this); }

SceneObject* UiEvents::LastOpenTakingCancels() {
    SceneObject* last = nullptr;
    for (UiEvents& events : open) {
        // Later matches overwrite earlier ones, so the search runs to the end.
        if (events.IsActiveAndEnabled() && events.TakesCancels()) last = &events.Owner();
    }
    return last;
}

}  // namespace Platform
