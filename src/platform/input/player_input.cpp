/*
 * Compares each listener's action with the value last reported and raises events for the
 * difference. `RaiseAll` visits the enabled components, and every report goes through `Report`,
 * which also serves to cancel actions on disabling. The `value` and `wasDownAtFirst` of a listener
 * carry the state from one report to the next.
 */
#include "platform/input/player_input.h"

#include "platform/input/gamepad.h"
#include "platform/reflect/describe.h"
#include "platform/scene/registry.h"

namespace Platform {
namespace {

Registry<PlayerInput> enabledInputs;

}  // namespace

DESCRIBE(PlayerInput::Listener, Record, FIELDS(action, calls));
DESCRIBE(PlayerInput, Component, FIELDS(actions, events));

std::span<const int> PlayerInput::PairedGamepads() const { return Gamepads::Connected(); }

void PlayerInput::RaiseAll() { enabledInputs.ForEach(&PlayerInput::RaiseChanges); }

void PlayerInput::WhenLoaded() {
    for (const Listener& listener : events) {
        if (!Actions().Find(listener.action))
            throw ContentError(fmt::format("no action is called \"{}\"", listener.action));
    }
}

void PlayerInput::WhenEnabled() {
    enabledInputs.Add(this);
    for (Listener& listener : events) {
        const InputAction* action = Actions().Find(listener.action);
        // The value stays zero even if the control is down, so that the next report sees a change
        // and raises `Performed`; the flag is what holds back `Started`.
        listener.value = Vector2::zero;
        listener.wasDownAtFirst = action && action->Read() != Vector2::zero;
    }
}

void PlayerInput::WhenDisabled() {
    enabledInputs.Remove(this);
    for (Listener& listener : events) {
        // Zero ends whatever was in progress. A listener already at zero sees no change and raises
        // nothing.
        if (const InputAction* action = Actions().Find(listener.action)) Report(listener, *action, Vector2::zero);
    }
}

ActionSet& PlayerInput::Actions() { return actions ? *actions : ActionSet::FromSettings(); }

void PlayerInput::RaiseChanges() {
    ActionSet& set = Actions();
    for (Listener& listener : events) {
        const InputAction* action = set.Find(listener.action);
        // Asked anew for each listener, because the callback of an earlier one may have disabled
        // the component.
        if (action && IsActiveAndEnabled()) Report(listener, *action, action->Read());
    }
}

void PlayerInput::Report(Listener& listener, const InputAction& action, Vector2 value) {
    using enum ActionContext::Phase;
    // The flag is used up even if nothing has changed. A control let go before the first report
    // thus raises nothing, and its next press is started as usual.
    const bool wasDown = std::exchange(listener.wasDownAtFirst, false) || listener.value != Vector2::zero;
    if (value == listener.value) return;
    // Stored before any callback runs, so that disabling the component from within one finds a
    // value to cancel.
    listener.value = value;

    if (value == Vector2::zero) return listener.calls.Raise({Cancelled, action.type, value});
    if (!wasDown) listener.calls.Raise({Started, action.type, value});
    // A callback may have disabled this component, which has cancelled the action already.
    if (listener.value == value) listener.calls.Raise({Performed, action.type, value});
}

}  // namespace Platform
