/*
 * Searches for the nearest collider once per searchRate and keeps the result, from which Rotate
 * and Position serve the aim until the next search.
 */
#include "combat/firearms/auto_seek.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(AutoSeek, Record, FIELDS(layer, maxRadius, searchRate, autoShoot, onFoundTarget));

void AutoSeek::Seek(Vector2 position, bool& fire) {
    if (Clock::Timer(counter, searchRate)) {
        Collider* nearest = FindNearest(position);
        // Finding nothing sets the flag too, but the event below also needs a collider.
        newTarget = !nearest || nearest != currentTarget.Get();
        currentTarget = nearest;
        found = nearest;
        if (nearest && newTarget) onFoundTarget.Raise();
    }
    // Runs on each call, not just after a search, and can add a request to fire but not withdraw
    // one.
    fire |= autoShoot && found;
}

Collider* AutoSeek::FindNearest(Vector2 position) const {
    constexpr int mostCandidates = 50;
    const int hits = Compute::OverlapCircle(position, maxRadius, layer);
    // With 60 overlaps, just 50 are compared.
    return Compute::HitContactNearestResult(std::min(hits, mostCandidates), position);
}

Vector2 AutoSeek::Position(Vector2 defaultPosition) const {
    return currentTarget ? currentTarget->GetTransform().PositionXY() : defaultPosition;
}

void AutoSeek::Reset() {
    currentTarget = nullptr;
    newTarget = found = false;
    counter = 0;
}

}  // namespace Corvane::TaldorEngine
