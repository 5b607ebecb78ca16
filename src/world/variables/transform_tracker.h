#pragma once

#include "core/events/impact_packet.h"

namespace Corvane::TaldorEngine {

/// Remembers objects of the scene under a key, such as the enemies that must stay defeated. A reset of the level
/// forgets those added since the last save.
class TransformTracker final : public Component {
    DESCRIBED(TransformTracker);

public:
    /// The one that started last; none once any has been disabled.
    static inline Ref<TransformTracker> get;
    static inline Registry<TransformTracker> tracker;

    std::string key = "name";

    static void Reset() { tracker.ForEach(&TransformTracker::Restore); }

    bool Contains(Ref<Transform> transform) const;
    void AddToList(Ref<Transform> transform);
    void AddToList(ImpactPacket& packet) { AddToList(packet.transform); }
    void Save();

private:
    void WhenCreated() override { NumberNewObjects(); }
    void WhenEnabled() override { tracker.Add(this); }
    void WhenStarted() override;
    void WhenDisabled() override;

    void Restore();
    void NumberNewObjects();

    /// Destroyed objects stay in all three, so that they are still saved.
    std::vector<Ref<Transform>> list;
    std::map<int, Ref<Transform>> objectsById;
    std::map<Ref<Transform>, int> ids;
};

}  // namespace Corvane::TaldorEngine
