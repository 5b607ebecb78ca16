#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class WorldEventListener;

/// A channel through which objects react to one another without holding references.
class WorldEventSO final : public Asset {
    DESCRIBED(WorldEventSO);

public:
    std::string eventName;  ///< A label for designers.

    /// The listener that subscribed last hears it first. Destroyed listeners are dropped on the way.
    void TriggerEvent();
    /// A listener subscribed twice hears the channel twice.
    void RegisterListener(WorldEventListener* listener);
    /// Drops its first subscription.
    void UnregisterListener(WorldEventListener* listener);
    void ClearListeners() { listeners.clear(); }

private:
    std::vector<Ref<WorldEventListener>> listeners;
};

/// Reacts to a channel from its first frame on, even while it is disabled.
class WorldEventListener final : public Component {
    DESCRIBED(WorldEventListener);

public:
    Event<> onWorldEvent;
    Ref<WorldEventSO> worldEvent;

    void EventTriggered() { onWorldEvent.Raise(); }
    void UnregisterListener();

private:
    void WhenStarted() override;
};

class WorldEventTrigger final : public Component {
    DESCRIBED(WorldEventTrigger);

public:
    Ref<WorldEventSO> worldEvent;

    void TriggerEvent();
};

}  // namespace Corvane::TaldorEngine
