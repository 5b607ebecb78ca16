#include "ai/tree/node.h"
#include "world/inventory/inventory_so.h"

namespace Corvane::TaldorEngine::AI {

/// The base of the nodes that are about one item of one inventory.
class ItemAction : public Action {
    DESCRIBED(ItemAction);

public:
    Ref<InventorySO> inventorySO;
    Ref<ItemSO> itemSO;

protected:
    bool IsHeld() const { return inventorySO && itemSO && inventorySO->ContainsItem(itemSO->itemName); }
};
DESCRIBE(ItemAction, Action, FIELDS(inventorySO, itemSO));

/// Gives the item, unless it is held already.
class AddItem final : public ItemAction {
    DESCRIBED(AddItem);

public:
    Event<> onItemAdded;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!inventorySO || IsHeld() || !inventorySO->AddToInventory(itemSO, 0)) return Failure;
        onItemAdded.Raise();
        return Success;
    }
};
DESCRIBE(AddItem, ItemAction, FIELDS(onItemAdded));

class ContainsItem final : public ItemAction {
    DESCRIBED(ContainsItem);

    NodeState RunNodeLogic(Root&) override { return SuccessIf(IsHeld()); }
};
DESCRIBE(ContainsItem, ItemAction);

/// Asks for the item, as a lock asks for its key. The collector's event for it is not raised.
class UseItem final : public ItemAction {
    DESCRIBED(UseItem);

public:
    bool removeItemOnUse = false;
    Event<> onItemUsed;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!IsHeld()) return Failure;
        if (removeItemOnUse) inventorySO->RemoveItem(itemSO->itemName);
        onItemUsed.Raise();
        return Success;
    }
};
DESCRIBE(UseItem, ItemAction, FIELDS(removeItemOnUse, onItemUsed));

/// Gives one of the items, drawn at random.
class RandomLoot final : public Action {
    DESCRIBED(RandomLoot);

public:
    Ref<InventorySO> inventory;
    std::vector<Ref<ItemSO>> items;

private:
    NodeState RunNodeLogic(Root&) override {
        if (!inventory || items.empty()) return Failure;
        if (IsFirstFrame()) inventory->AddToInventory(items[Random::Range(0, static_cast<int>(items.size()))], 0);
        return Success;
    }
};
DESCRIBE(RandomLoot, Action, FIELDS(inventory, items));

}  // namespace Corvane::TaldorEngine::AI
