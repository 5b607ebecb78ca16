/*
 * Matches entries to slots, either one at a time in a grid or in turn as a carousel. Initialize
 * comes first, since it gives the slots the panel and index that the other steps rely on. Missing
 * slots are skipped but still count, so an ID equals the position in the list.
 */
#include "world/inventory/slot_manager.h"

#include "world/inventory/inventory.h"

namespace Corvane::TaldorEngine {
namespace {

// The remainder of a negative number is negative in C++, hence the added size: -1 of 5 gives -1,
// then 4. A size of zero gives 0 instead of dividing by it.
int Wrap(int index, int size) { return size > 0 ? (index % size + size) % size : 0; }

}  // namespace

DESCRIBE(SlotManager, Record, FIELDS(slots, viewItems, keyName), WATCHED(gridIndex, gridIndex));

void SlotManager::Initialize(Inventory& panel) {
    gridIndex = -1;
    barIndex = panel.inventorySO->inventory.barIndex;
    for (int i = 0; i < count(); ++i) {
        if (!slots[i]) continue;
        slots[i]->inventory = panel;
        slots[i]->ID = i;
    }
}

void SlotManager::SetSlotItem(const ItemEntry& entry, Ref<Platform::Sprite> icon, bool initialize) {
    if (!entry || !ValidItem(*entry)) return;
    const bool takesAny = !initialize || entry->slotID == ItemUI::noSlot;
    for (InventorySlot* slot : slots) {
        if (slot && slot->empty() && (takesAny || slot->ID == entry->slotID)) return slot->Set(entry, icon);
    }
}

void SlotManager::ClearSlotItem(const ItemEntry& entry) {
    for (InventorySlot* slot : slots) {
        if (slot && slot->itemUI == entry) slot->Clear();
    }
}

void SlotManager::ClearSlots() {
    for (InventorySlot* slot : slots) {
        if (slot) slot->Clear();
    }
}

void SlotManager::UpdateSlotTextAmount() {
    for (InventorySlot* slot : slots) {
        if (slot) slot->UpdateTextAmount();
    }
}

void SlotManager::ChangeBarIndex(int totalItems, int direction) {
    const int places = std::max(count(), totalItems);
    // The inner Wrap brings a stored index back into range if the number of entries has shrunk.
    // With 3 slots and 5 entries, a step back from 0 leads to 4.
    barIndex = Wrap(Wrap(barIndex, places) + (direction > 0 ? 1 : -1), places);
}

// With 3 slots, five entries A to E and barIndex 4, the slots show E, A and B. With only two
// entries and barIndex 2, A goes to slot 2 and B to slot 0, and slot 1 is left as it was.
void SlotManager::Carousel(const std::vector<ItemEntry>& entries) {
    const int total = static_cast<int>(entries.size());
    const bool overflows = total > count();
    for (int i = 0; i < std::min(total, count()); ++i) {
        const int turned = Wrap(barIndex + i, std::max(total, count()));
        if (InventorySlot* slot = Get(overflows ? i : turned)) slot->Transfer(entries[overflows ? turned : i]);
    }
}

}  // namespace Corvane::TaldorEngine
