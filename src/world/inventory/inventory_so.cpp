/*
 * Holds what a collector carries and passes each change on to the panels that listen. Initialize
 * binds the collector and must come before items can be used or removed, since ItemOf answers null
 * without one. Adding, using and removing change the record first and the slots after it, while
 * Replace exchanges the whole record and has the panels place their entries again.
 */
#include "world/inventory/inventory_so.h"

#include "core/level/world_manager.h"
#include "world/inventory/inventory.h"
#include "world/items/pick_up_items.h"

namespace Corvane {

using TaldorEngine::WorldManager;

DESCRIBE(InventorySO, TaldorEngine::JournalInventory, FIELDS(referenceInventory, defaultItems, inventory),
         METHODS(Save, DeleteSavedData, RemoveItem, ClearInventories, ClearItemSlotID));

void InventorySO::WhenLoaded() {
    // The authored record is cloned here, before a save is read over it, and cloned again for each
    // reset, so that play does not alter the kept copy through shared entries.
    Storage::onFolderChangedOrWiped.Add(*this, [this, authored = inventory.Clone()] { Replace(authored.Clone()); });
}

void InventorySO::Initialize(TaldorEngine::PickUpItems& collector) {
    pickUpItem = collector;
    // A later call in the same level only rebinds the collector. Reading again would throw away
    // what was picked up since.
    if (inventorySOList.Contains(this)) return;
    inventorySOList.Add(this);
    inventory = Storage::Load(inventory, WorldManager::saveFolder, GetName());
    for (ItemSO* item : defaultItems) {
        // This runs after loading, so a default item that the save already holds is not doubled.
        // The 0 becomes one unit in AddItem.
        if (item && !ContainsItem(item->itemName)) AddToInventory(item, 0);
    }
}

void InventorySO::Save() { Storage::Save(inventory, WorldManager::saveFolder, GetName()); }

void InventorySO::DeleteSavedData() {
    // The carousel position outlives the wipe; the items do not.
    Replace({.barIndex = inventory.barIndex});
    Save();
}

void InventorySO::Replace(InventoryUI record) {
    inventory = std::move(record);
    inventories.ForEach(&Inventory::PlaceEntries);
}

bool InventorySO::AddToInventory(Ref<ItemSO> itemSO, int droppedValue) {
    ItemEntry newEntry;
    if (!itemSO || !inventory.AddItem(*itemSO, droppedValue, newEntry)) return false;
    // Both updates are needed. Units that joined a stack leave newEntry null, which the slots
    // ignore, so only the text changes; a new stack still needs a slot.
    SlotsUpdate_Text();
    SlotsUpdate_NewItem(newEntry, itemSO->icon);
    return true;
}

// The entry is taken by value because Discard clears the slots and the list that hold it, and a
// reference into either could turn null on the way.
void InventorySO::RemoveFromInventory(ItemEntry entry) {
    ItemSO* item = ItemOf(entry);
    if (!item) return;
    if (item->isDroppable()) item->DropItem(pickUpItem->GetTransform(), entry->amount);
    Discard(entry);
}

// The item is used before it is paid for, so a failed use costs nothing. A spent unit takes a
// stack of 3 to 2 and returns false; the last unit removes the entry and returns true.
bool InventorySO::UseSlotItem(ItemEntry entry, bool& used, bool toggleTool) {
    ItemSO* item = ItemOf(entry);
    used = item && item->UseItem(*pickUpItem, toggleTool);
    if (!used || !UseSpendsUnit(*item)) return false;
    if (entry->amount <= 1) {
        Discard(entry);
        return true;
    }
    --entry->amount;
    SlotsUpdate_Text();
    return false;
}

bool InventorySO::UseSpendsUnit(const ItemSO& item) const {
    // A vendor's stock goes by the item's sale setting, even for an item that is not consumable.
    return pickUpItem->isVendor ? item.vendorItem == TaldorEngine::VendorItemRemove::RemoveItemAfterSell
                                : item.consumable;
}

void InventorySO::Discard(const ItemEntry& entry) {
    inventory.RemoveItem(entry);
    SlotsUpdate_ClearItem(entry);
}

void InventorySO::DeselectItem(const ItemEntry& entry) {
    // Unlike ItemOf, this does not ask whether the entry is still held, so an item that has just
    // left the inventory can be deselected too.
    if (ItemSO* item = entry && pickUpItem ? Search(entry->name) : nullptr) item->DeselectItem(*pickUpItem);
}

TaldorEngine::ItemSO* InventorySO::ItemOf(const ItemEntry& entry) const {
    // The Holds test stops a slot or caller with an outdated entry from using or dropping what the
    // record no longer contains.
    return pickUpItem && inventory.Holds(entry) ? Search(entry->name) : nullptr;
}

TaldorEngine::ItemSO* InventorySO::Search(std::string_view itemName) const {
    for (ItemSO* item : referenceInventory) {
        if (item && item->itemName == itemName) return item;
    }
    return nullptr;
}

std::vector<ItemEntry> InventorySO::ItemList(TaldorEngine::ShowItems viewItems, std::string_view keyName) const {
    return viewItems == TaldorEngine::ShowItems::KeyName ? inventory.GetKeyNameList(keyName) : list();
}

void InventorySO::AddListener(Inventory& panel) { inventories.Add(panel); }

void InventorySO::ClearItemSlotID() {
    for (const ItemEntry& entry : list()) entry->slotID = ItemUI::noSlot;
}

void InventorySO::SlotsUpdate_NewItem(const ItemEntry& entry, Ref<Platform::Sprite> icon) {
    inventories.ForEach([&](Inventory& panel) { panel.slot.SetSlotItem(entry, icon, false); });
}

void InventorySO::SlotsUpdate_ClearItem(const ItemEntry& entry) {
    inventories.ForEach([&](Inventory& panel) { panel.slot.ClearSlotItem(entry); });
}

void InventorySO::SlotsUpdate_Text() {
    inventories.ForEach([](Inventory& panel) { panel.slot.UpdateSlotTextAmount(); });
}

}  // namespace Corvane
