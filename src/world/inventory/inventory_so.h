#pragma once

#include "world/inventory/inventory_record.h"

namespace Corvane::TaldorEngine {
class Inventory;

enum class ShowItems { All, KeyName };
}  // namespace Corvane::TaldorEngine

namespace Corvane {

/// What someone carries. It is saved under the asset's name as a level is left, and any number of panels can show it.
class InventorySO final : public TaldorEngine::JournalInventory {
    DESCRIBED(InventorySO);
    using ItemSO = TaldorEngine::ItemSO;
    using Inventory = TaldorEngine::Inventory;

public:
    /// Those in use in this level.
    static inline Registry<InventorySO> inventorySOList;

    std::vector<Ref<ItemSO>> referenceInventory;  ///< Every item that it may hold.
    std::vector<Ref<ItemSO>> defaultItems;        ///< Added at the start of every level that finds them missing.
    InventoryUI inventory;                        ///< As content writes it, this is what a new game starts with.

    // For the level's steps.
    static void SaveData() { inventorySOList.ForEach(&InventorySO::Save); }
    static void ClearTempChildren() { inventorySOList.Clear(); }

    /// Binds the collector. The first call in a level also reads the record.
    void Initialize(TaldorEngine::PickUpItems& collector);
    void Save();
    void DeleteSavedData();

    bool AddToInventory(Ref<ItemSO> itemSO, int droppedValue);
    bool ContainsItem(std::string_view itemName) const { return inventory.ContainsItem(itemName); }
    void RemoveItem(std::string_view itemName) { RemoveFromInventory(inventory.Find(itemName)); }
    /// Drops the whole stack beside the collector, if the item is droppable.
    void RemoveFromInventory(ItemEntry entry);
    /// True if that was the entry's last unit.
    bool UseSlotItem(ItemEntry entry, bool& used, bool toggleTool);
    void DeselectItem(const ItemEntry& entry);

    const std::vector<ItemEntry>& list() const { return inventory.itemList; }
    std::vector<ItemEntry> ItemList(TaldorEngine::ShowItems viewItems, std::string_view keyName) const;
    const std::vector<Ref<ItemSO>>* ItemList() const override { return &referenceInventory; }
    /// The first reference item of that name, or null.
    ItemSO* Search(std::string_view itemName) const;

    void AddListener(Inventory& panel);
    void ClearInventories() { inventories.Clear(); }
    void ClearItemSlotID();

private:
    void WhenLoaded() override;

    /// Null for an entry that it does not hold, or cannot act on.
    ItemSO* ItemOf(const ItemEntry& entry) const;
    bool UseSpendsUnit(const ItemSO& item) const;
    void Discard(const ItemEntry& entry);
    void Replace(InventoryUI record);

    void SlotsUpdate_NewItem(const ItemEntry& entry, Ref<Platform::Sprite> icon);
    void SlotsUpdate_ClearItem(const ItemEntry& entry);
    void SlotsUpdate_Text();

    Ref<TaldorEngine::PickUpItems> pickUpItem;
    Registry<Inventory> inventories;
};

}  // namespace Corvane
