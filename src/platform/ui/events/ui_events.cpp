#include "platform/ui/events/ui_events.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(UiEvents, Component,
         FIELDS(onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onSelect, onDeselect, onSubmit,
                onCancel),
         REQUIRES(RectTransform));

}  // namespace Platform
