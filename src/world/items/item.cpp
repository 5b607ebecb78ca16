/*
 * Announces a found pick-up by raising its event at its own position and then entering its item in
 * the named journal; without an item it does neither.
 */
#include "world/items/item.h"

#include "world/journal/journal.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Item, Component, FIELDS(type, itemSO, itemWE, journal, onFound, droppedValue), METHODS(InvokeEvent));

void Item::InvokeEvent() {
    if (!itemSO) return;
    onFound.Raise(ImpactPacket::impact.Set(itemWE, GetTransform().PositionXY(), Vector2::zero));
    Journal::AddToJournal(itemSO, journal);
}

}  // namespace Corvane::TaldorEngine
