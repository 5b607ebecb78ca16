#pragma once

#include "platform/input/action_set.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Platform {

/// Raises an event for each phase of an action, before the frame's hooks run.
///
/// A control that is already down when it is enabled is performed, but never started; one that is still down when it
/// is disabled is cancelled.
class PlayerInput final : public Component {
    DESCRIBED(PlayerInput);

public:
    struct Listener {
        DESCRIBED(Listener);

        Name action;
        Event<const ActionContext&> calls;
        Vector2 value;  ///< As last reported.
        bool wasDownAtFirst = false;
    };

    Ref<ActionSet> actions;  ///< Empty for those of the settings.
    std::vector<Listener> events;

    /// There is one player, who has every gamepad.
    std::span<const int> PairedGamepads() const;

    /// For the frame.
    static void RaiseAll();

private:
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    ActionSet& Actions();
    void RaiseChanges();
    void Report(Listener& listener, const InputAction& action, Vector2 value);
};

}  // namespace Platform
