/*
 * Turns clicks and submits into one event while usable; a submit also flashes the pressed look.
 */
#include "platform/ui/controls/button.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(Button, Selectable, FIELDS(onClick), METHODS(Press));

void Button::Press() {
    if (IsUsable()) onClick.Raise();
}

void Button::WhenSubmitted() {
    FlashPressed();
    Press();
}

}  // namespace Platform
