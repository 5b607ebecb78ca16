/*
 * Queues changed colliders in two lists, one drained by the next search and one by TakeChanged, so
 * each catches up at its own pace. Searches sync first, which rebuilds stale shapes and places or
 * removes their tree entries. Two flags on the collider keep it from being queued twice in either
 * list.
 */
#include "platform/physics/collider_space.h"

namespace Platform {

ColliderSpace& ColliderSpace::Get() {
    // Never destroyed: colliders may leave it while the program shuts down.
    static ColliderSpace& space = *new ColliderSpace;
    return space;
}

void ColliderSpace::Add(Collider& collider) {
    collider.isRegistered = true;
    collider.serial = ++lastSerial;
    collider.MarkChanged();
}

void ColliderSpace::Remove(Collider& collider) {
    // Cleared first, so that IsPresent fails and UpdateEntry takes the entry out at once instead
    // of at the next search.
    collider.isRegistered = false;
    UpdateEntry(collider);
}

void ColliderSpace::NoteChange(Collider& collider) {
    if (!std::exchange(collider.awaitsSync, true)) awaitingSync.push_back(&collider);
    if (!std::exchange(collider.awaitsStep, true)) awaitingStep.push_back(&collider);
}

std::span<Collider* const> ColliderSpace::Near(const Extent& area, LayerMask layers) {
    Sync();
    return broadPhase.Near(area, {layers, layers});
}

std::span<Collider* const> ColliderSpace::NearLine(Vector2 from, Vector2 to, LayerMask layers) {
    Sync();
    return broadPhase.NearLine(from, to, {layers, layers});
}

std::span<Collider* const> ColliderSpace::TriggersNear(const Extent& area) {
    Sync();
    return broadPhase.Near(area, {.solids = {}});
}

void ColliderSpace::TakeChanged(std::vector<Collider*>& changed) {
    Sync();
    changed.clear();
    for (const Ref<Collider>& collider : awaitingStep) {
        if (!collider) continue;
        // Cleared for disabled colliders too, or a later change would not be queued again.
        collider->awaitsStep = false;
        if (collider->isRegistered) changed.push_back(&*collider);
    }
    awaitingStep.clear();
}

void ColliderSpace::Sync() {
    for (const Ref<Collider>& collider : awaitingSync) {
        if (!collider) continue;
        collider->awaitsSync = false;
        UpdateEntry(*collider);
    }
    awaitingSync.clear();
}

void ColliderSpace::UpdateEntry(Collider& collider) {
    // IsPresent rebuilds the stale shape of a registered collider, so the extent read below is
    // current.
    if (!collider.IsPresent()) return broadPhase.Remove(collider.entry);
    broadPhase.Place(collider.entry, collider, collider.layer, collider.isTrigger, collider.shape.GetExtent());
}

}  // namespace Platform
