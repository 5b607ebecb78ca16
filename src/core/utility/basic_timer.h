#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// Switches its own object off after a time.
class BasicTimer final : public Component {
    DESCRIBED(BasicTimer);

public:
    float time = 1;  ///< Seconds.
    Event<> onRestart;
    Event<> onEnable;

    /// Starts the time over, and switches the object on.
    void Restart();

private:
    void WhenEnabled() override;
    void EachLateFrame() override;

    float counter = 0;
};

}  // namespace Corvane
