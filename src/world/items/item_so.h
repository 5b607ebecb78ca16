#pragma once

#include "world/journal/journal_object.h"

namespace Corvane::TaldorEngine {

class PickUpItems;

enum class Droppable { No, Yes };
enum class ForInventory { AddToInventory, UseImmediately };
enum class VendorItemRemove { RemoveItemAfterSell, KeepItemAfterSell };

/// A kind of thing that can be carried, used, dropped or bought.
class ItemSO : public JournalObject {
    DESCRIBED(ItemSO);

public:
    std::string itemName;  ///< What stands for it in inventories and their records.
    std::string keyName;   ///< Picks the collector's event that using it raises; panels can filter by it.
    std::string description = "Item Description.";
    Ref<Platform::Sprite> icon;

    // Handed to the event.
    std::string genericString;
    float genericFloat = 0;

    bool consumable = false;  ///< It stacks, and is used up.
    int stackLimit = 10;
    int cost = 0;
    Ref<SceneObject> itemTemplate;  ///< The pick-up that dropping it makes.
    Droppable droppable = Droppable::No;
    ForInventory forInventory = ForInventory::AddToInventory;
    VendorItemRemove vendorItem = VendorItemRemove::RemoveItemAfterSell;

    bool isDroppable() const { return droppable == Droppable::Yes; }
    bool IsUsedAtOnce() const { return forInventory == ForInventory::UseImmediately; }

    std::string Name() const override { return itemName; }
    std::string Description() const override { return description; }
    bool Complete() override { return true; }
    Ref<Platform::Sprite> Icon() const override { return icon; }

    /// For a vendor, to use it is to sell it.
    virtual bool UseItem(PickUpItems& pickUpItem, bool toggleTool);
    virtual void DeselectItem(PickUpItems& pickUpItem);
    virtual void DropItem(Transform& character, int droppedValue);
};

}  // namespace Corvane::TaldorEngine
