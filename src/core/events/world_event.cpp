/*
 * Carries a signal from triggers to listeners through a shared asset. A listener adds itself to
 * its channel when it starts, a trigger calls the channel, and the channel walks its list and
 * raises each listener's own event.
 */
#include "core/events/world_event.h"

#include "platform/scene/guard.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldEventSO, Asset, FIELDS(eventName),
         METHODS(TriggerEvent, RegisterListener, UnregisterListener, ClearListeners));
DESCRIBE(WorldEventListener, Component, FIELDS(onWorldEvent, worldEvent), METHODS(EventTriggered, UnregisterListener));
DESCRIBE(WorldEventTrigger, Component, FIELDS(worldEvent), METHODS(TriggerEvent));

void WorldEventSO::TriggerEvent() {
    // Reactions may subscribe others, which wait for the next walk, or unsubscribe some, which are then passed over.
    const std::vector<Ref<WorldEventListener>> walk = listeners;
    for (auto each = walk.rbegin(); each != walk.rend(); ++each) {
        // Looked up afresh each time, since an earlier reaction may have shifted or removed
        // entries in the live list while the copy stayed as it was.
        const auto listed = std::ranges::find(listeners, *each);
        if (listed == listeners.end()) continue;
        // A destroyed listener tests as null here, and its entry goes.
        if (!*each) {
            listeners.erase(listed);
            continue;
        }
        Platform::Guarded(each->GetHandle(), [&] { (*each)->EventTriggered(); });
    }
}

void WorldEventSO::RegisterListener(WorldEventListener* listener) {
    if (listener) listeners.emplace_back(listener);
}

void WorldEventSO::UnregisterListener(WorldEventListener* listener) {
    // Removing a listener that is not subscribed changes nothing.
    const auto listed = std::ranges::find(listeners, Ref<WorldEventListener>(listener));
    if (listed != listeners.end()) listeners.erase(listed);
}

void WorldEventListener::WhenStarted() {
    // Without a channel assigned by now, it subscribes to nothing.
    if (worldEvent) worldEvent->RegisterListener(this);
}

void WorldEventListener::UnregisterListener() {
    if (worldEvent) worldEvent->UnregisterListener(this);
}

void WorldEventTrigger::TriggerEvent() {
    if (worldEvent) worldEvent->TriggerEvent();
}

}  // namespace Corvane::TaldorEngine
