#pragma once

#include "platform/scene/event.h"
#include "platform/scene/registry.h"
#include "platform/ui/events/ui_handlers.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

/// Lets content wire what the event system tells its object. It takes presses, drags and cancels from the objects above
/// only when something listens for them.
///
/// A panel that listens for cancels is also where Escape and B go when the selection lies outside every such panel, as
/// when a bar that is always shown keeps it: the one opened last, which lies over the others.
class UiEvents final : public Component,
                       public HoverHandler,
                       public PressHandler,
                       public DragHandler,
                       public SelectionHandler,
                       public CancelHandler {
    DESCRIBED(UiEvents);

public:
    Event<> onEnter, onExit;
    Event<> onDown, onUp, onClick;
    Event<> onBeginDrag, onDrag, onEndDrag;
    Event<> onSelect, onDeselect, onSubmit, onCancel;

    /// The object of the panel opened last that is still open and listens for cancels, or null.
    static SceneObject* LastOpenTakingCancels();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void WhenPointerEntered(const Pointer&) override { onEnter.Raise(); }
    void WhenPointerExited(const Pointer&) override { onExit.Raise(); }

    bool TakesPresses() const override { return !onDown.IsEmpty() || !onUp.IsEmpty() || !onClick.IsEmpty(); }
    void WhenPointerDown(const Pointer&) override { onDown.Raise(); }
    void WhenPointerUp(const Pointer&) override { onUp.Raise(); }
    void WhenClicked(const Pointer&) override { onClick.Raise(); }

    bool TakesDrags() const override { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }
    void WhenDragBegan(const Pointer&) override { onBeginDrag.Raise(); }
    void WhenDragged(const Pointer&) override { onDrag.Raise(); }
    void WhenDragEnded(const Pointer&) override { onEndDrag.Raise(); }

    void WhenSelected() override { onSelect.Raise(); }
    void WhenDeselected() override { onDeselect.Raise(); }
    void WhenSubmitted() override { onSubmit.Raise(); }

    bool TakesCancels() const override { return !onCancel.IsEmpty(); }
    void WhenCancelled() override { onCancel.Raise(); }
};

}  // namespace Platform
