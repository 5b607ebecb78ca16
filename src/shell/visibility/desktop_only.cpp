/*
 * Deactivates the owning object as it is created, unless the host is a desktop.
 */
#include "shell/visibility/desktop_only.h"

#include "platform/services/application.h"

namespace TovaleeAdventure {

DESCRIBE(DesktopOnly, Component);

void DesktopOnly::WhenCreated() {
    if (!Platform::Host::Current().IsDesktop()) Owner().SetActive(false);
}

}  // namespace TovaleeAdventure
