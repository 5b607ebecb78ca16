#include "core/events/world_event.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldEventSO, Asset, FIELDS(eventName), METHODS(TriggerEvent, ClearListeners));
DESCRIBE(WorldEventListener, Component, FIELDS(onWorldEvent, worldEvent), METHODS(EventTriggered, UnregisterListener));
DESCRIBE(WorldEventTrigger, Component, FIELDS(worldEvent), METHODS(TriggerEvent));

void WorldEventSO::TriggerEvent() { listeners.ForEachReverse(&WorldEventListener::EventTriggered); }

void WorldEventSO::RegisterListener(WorldEventListener& listener) { listeners.Add(listener); }

void WorldEventSO::UnregisterListener(WorldEventListener& listener) { listeners.Remove(listener); }

void WorldEventListener::WhenStarted() {
    if (worldEvent) worldEvent->RegisterListener(*this);
}

void WorldEventListener::UnregisterListener() {
    if (worldEvent) worldEvent->UnregisterListener(*this);
}

void WorldEventTrigger::TriggerEvent() {
    if (worldEvent) worldEvent->TriggerEvent();
}

}  // namespace Corvane::TaldorEngine
