#pragma once

#include "world/items/item_so.h"

namespace Corvane {

/// One stack of an inventory.
struct ItemUI {
    DESCRIBED(ItemUI);

    static constexpr int noSlot = -1;

    std::string name;
    std::string keyName;
    bool droppable = false;
    int amount = 0;
    int slotID = noSlot;
};

/// An entry is shared by its inventory and the slots that show it, and two that look alike are still two.
using ItemEntry = std::shared_ptr<ItemUI>;

/// The saved part of an inventory.
struct InventoryUI {
    DESCRIBED(InventoryUI);

    std::vector<ItemEntry> itemList;
    int barIndex = 0;  ///< Where the carousel stands.

    /// False for a second unit of what does not stack. `newItemUI` stays empty when the units join a stack.
    bool AddItem(const TaldorEngine::ItemSO& itemSO, int droppedValue, ItemEntry& newItemUI);
    void RemoveItem(const ItemEntry& entry) { std::erase(itemList, entry); }

    bool Holds(const ItemEntry& entry) const { return std::ranges::count(itemList, entry) > 0; }
    /// The first entry of that name, or null.
    ItemEntry Find(std::string_view itemName) const;
    bool ContainsItem(std::string_view itemName) const { return Find(itemName) != nullptr; }
    std::vector<ItemEntry> GetKeyNameList(std::string_view keyName) const;

    /// A copy that shares no entry with it.
    InventoryUI Clone() const;
};

}  // namespace Corvane

template <>
struct Platform::Codec<Corvane::ItemEntry> {
    static void Read(Corvane::ItemEntry& target, const Value& value, Reader& reader);
    static Value Write(const Corvane::ItemEntry& source, Writer& writer);
};
