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
    collider.isRegistered = false;
    UpdateEntry(collider);
}

void ColliderSpace::NoteChange(Collider& collider) {
    if (!std::exchange(collider.awaitsSync, true)) awaitingSync.push_back(&collider);
    if (!std::exchange(collider.awaitsStep, true)) awaitingStep.push_back(&collider);
}

std::span<Collider* const> ColliderSpace::Near(const Extent& area) {
    Sync();
    return broadPhase.Near(area);
}

std::span<Collider* const> ColliderSpace::NearLine(Vector2 from, Vector2 to) {
    Sync();
    return broadPhase.NearLine(from, to);
}

void ColliderSpace::TakeChanged(std::vector<Collider*>& changed) {
    Sync();
    changed.clear();
    for (const Ref<Collider>& collider : awaitingStep) {
        if (!collider) continue;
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
    const bool isListed = collider.entry != BroadPhase::noEntry;
    if (!collider.IsPresent()) {
        if (isListed) broadPhase.Remove(std::exchange(collider.entry, BroadPhase::noEntry));
    } else if (isListed) {
        broadPhase.Move(collider.entry, collider.shape.GetExtent());
    } else {
        collider.entry = broadPhase.Add(collider, collider.shape.GetExtent());
    }
}

}  // namespace Platform
