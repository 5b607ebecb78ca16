#pragma once

#include "platform/prelude.h"

namespace TovaleeAdventure {

/// Rolls its scroll view from top to bottom, like credits, and then returns to the main menu.
class AutoScroll final : public Component {
    DESCRIBED(AutoScroll);

public:
    float defaultScrollSpeed = 1;  ///< Whole lengths a second.
    float fastScrollSpeed = 3;     ///< While any key is held.

private:
    void WhenStarted() override { StartRoutine(Scroll()); }

    Routine Scroll();
    Routine ReturnToMenu();
};

}  // namespace TovaleeAdventure
