/*
 * Adds, finds, filters and copies the stacks of an inventory record, and gives an entry its saved
 * form. Entries are shared pointers, so a new amount is seen by the slots that show the stack as
 * well; Clone is what breaks that sharing.
 */
#include "world/inventory/inventory_record.h"

void Platform::Codec<Corvane::ItemEntry>::Read(Corvane::ItemEntry& target, const Value& value, Reader& reader) {
    // A new stack is made before reading, so that loading does not write into one that the old
    // pointer shares with a slot.
    target = std::make_shared<Corvane::ItemUI>();
    Codec<Corvane::ItemUI>::Read(*target, value, reader);
}

Platform::Value Platform::Codec<Corvane::ItemEntry>::Write(const Corvane::ItemEntry& source, Writer& writer) {
    return Codec<Corvane::ItemUI>::Write(*source, writer);
}

namespace Corvane {

DESCRIBE(ItemUI, Record, FIELDS(name, keyName, droppable, amount, slotID));
DESCRIBE(InventoryUI, Record, FIELDS(itemList, barIndex));

// Units are not split between stacks. With a limit of 10 and 3 new units, a stack of 7 becomes 10,
// but a stack of 8 is passed over and a new stack of 3 is added.
bool InventoryUI::AddItem(const TaldorEngine::ItemSO& itemSO, int droppedValue, ItemEntry& newItemUI) {
    const int amount = std::max(droppedValue, 1);
    for (const ItemEntry& entry : itemList) {
        if (entry->name != itemSO.itemName) continue;
        if (!itemSO.consumable) return false;
        if (entry->amount > itemSO.stackLimit - amount) continue;
        entry->amount += amount;
        return true;
    }
    newItemUI = std::make_shared<ItemUI>(ItemUI{itemSO.itemName, itemSO.keyName, itemSO.isDroppable(), amount});
    itemList.push_back(newItemUI);
    return true;
}

ItemEntry InventoryUI::Find(std::string_view itemName) const {
    const auto found = std::ranges::find(itemList, itemName, &ItemUI::name);
    return found != itemList.end() ? *found : nullptr;
}

std::vector<ItemEntry> InventoryUI::GetKeyNameList(std::string_view keyName) const {
    // Only the pointers are copied, so the record keeps its list while the matches are still its
    // own entries.
    std::vector<ItemEntry> matches = itemList;
    std::erase_if(matches, [&](const ItemEntry& entry) { return entry->keyName != keyName; });
    return matches;
}

InventoryUI InventoryUI::Clone() const {
    InventoryUI copy = *this;
    for (ItemEntry& entry : copy.itemList) entry = std::make_shared<ItemUI>(*entry);
    return copy;
}

}  // namespace Corvane
