#pragma once

#include "platform/prelude.h"

namespace Corvane {

/// Turns the life of its object into events.
class LifecycleEvents final : public Component {
    DESCRIBED(LifecycleEvents);

public:
    Event<> onEvent;  ///< For other components to raise.
    Event<> onAwake;
    Event<> onStart;
    Event<> onEnable;
    Event<> onDisable;

private:
    void WhenCreated() override { onAwake.Raise(); }
    void WhenStarted() override { onStart.Raise(); }
    void WhenEnabled() override { onEnable.Raise(); }
    void WhenDisabled() override { onDisable.Raise(); }
};

}  // namespace Corvane
