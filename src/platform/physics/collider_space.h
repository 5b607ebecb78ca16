#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// Knows where every enabled collider is. Changes are only noted as they happen, and caught up with by the next
/// search, so a collider that moves ten times between two queries costs one update and one at rest costs nothing.
class ColliderSpace {
public:
    static ColliderSpace& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);

    /// The colliders that may lie there, in no useful order. Valid until the next search.
    std::span<Collider* const> Near(const Extent& area, LayerMask layers = LayerMask::Everything());
    std::span<Collider* const> NearLine(Vector2 from, Vector2 to, LayerMask layers);
    std::span<Collider* const> TriggersNear(const Extent& area);

    /// Hands over the enabled colliders that changed since the last call.
    void TakeChanged(std::vector<Collider*>& changed);

private:
    void Sync();
    void UpdateEntry(Collider& collider);

    BroadPhase broadPhase;
    std::vector<Ref<Collider>> awaitingSync;
    std::vector<Ref<Collider>> awaitingStep;
    uint64_t lastSerial = 0;
};

}  // namespace Platform
