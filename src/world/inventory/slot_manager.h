#pragma once

#include "world/inventory/inventory_slot.h"

namespace Corvane::TaldorEngine {

/// Decides which entry each slot of a panel shows.
struct SlotManager {
    DESCRIBED(SlotManager);

    std::vector<Ref<InventorySlot>> slots;
    ShowItems viewItems = ShowItems::All;
    std::string keyName;

    /// With more entries than slots, the entry in the first slot; otherwise the slot of the first entry.
    int barIndex = 0;
    int gridIndex = -1;  ///< The selected slot.

    int count() const { return static_cast<int>(slots.size()); }
    /// Null when there is no such slot.
    InventorySlot* Get(int index) const { return index >= 0 && index < count() ? slots[index].Get() : nullptr; }
    ItemEntry EntryAt(int index) const { return Get(index) ? Get(index)->itemUI : nullptr; }
    SceneObject* firstSceneObject() const { return Get(0) ? &Get(0)->Owner() : nullptr; }

    void Initialize(Inventory& panel);
    bool ValidItem(const ItemUI& entry) const { return viewItems == ShowItems::All || entry.keyName == keyName; }
    /// Takes the first empty slot; with `initialize`, only the slot that the entry remembers, if it remembers one.
    void SetSlotItem(const ItemEntry& entry, Ref<Platform::Sprite> icon, bool initialize);
    void ClearSlotItem(const ItemEntry& entry);
    void ClearSlots();
    void UpdateSlotTextAmount();

    void ChangeBarIndex(int totalItems, int direction);
    /// Fills the slots from `barIndex`, going round.
    void Carousel(const std::vector<ItemEntry>& entries);
};

}  // namespace Corvane::TaldorEngine
