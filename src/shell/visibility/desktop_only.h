#pragma once

#include "platform/prelude.h"

namespace TovaleeAdventure {

/// Switches its object off on a phone, for what a phone has none of: keys to rebind, a window, display modes.
class DesktopOnly final : public Component {
    DESCRIBED(DesktopOnly);

private:
    void WhenCreated() override;
};

}  // namespace TovaleeAdventure
