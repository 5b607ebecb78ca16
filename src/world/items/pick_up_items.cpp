/*
 * Lets a character or a vendor take things from the level, toggle its panels and run the events of
 * its items. What reaches FoundItem, such as a clicked collider, is sorted into quests, tools and
 * plain items; plain ones are used at once or stored. Items used from an inventory come back
 * through TriggerItemEvent, or through SellItem for a vendor, which hands the goods to the buyer's
 * own PickUpItems.
 */
#include "world/items/pick_up_items.h"

#include "core/characters/character.h"
#include "core/characters/tool.h"
#include "core/level/world_manager.h"
#include "core/utility/clock.h"
#include "core/utility/util.h"
#include "world/inventory/inventory.h"
#include "world/quests/quest.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr float clickRadius = 0.5f;

// Without a world manager nothing counts as hidden.
bool IsHidden(const SceneObject& object) { return WorldManager::get && object.Layer() == WorldManager::hideLayer; }

}  // namespace

DESCRIBE(ItemEventMapper, Record, FIELDS(keyName, condition, itemEvent, deselect, conditionFailed));
DESCRIBE(PickUpItems, Component,
         FIELDS(inventories, events, enableMouseClick, layer, isVendor, playerMoney, player, onSell, onReject),
         METHODS(DeselectItem));

bool ItemEventMapper::ConditionSuccess(const Character& character) const {
    if (condition == PickUpItemCondition::PlayerOnGround) return character.world.onGround;
    if (condition == PickUpItemCondition::PlayerOnWall) return character.world.onWall();
    return true;
}

void PickUpItems::WhenStarted() {
    for (Inventory* panel : inventories) {
        if (panel) panel->Initialize(*this);
    }
    character = Owner().Find<Character>();
}

void PickUpItems::WhenEnabled() {
    for (Inventory* panel : inventories) {
        if (panel) panel->ResumeListening();
    }
}

void PickUpItems::WhenDisabled() {
    for (Inventory* panel : inventories) {
        if (panel) panel->ClearInventories();
    }
}

void PickUpItems::EachLateFrame() {
    if (enableMouseClick && Input::MousePressed(0)) TakeClicked();
    ToggleInventories();
    Clock::TimerExpired(toolSwapCounter, toolSwapReady);
}

void PickUpItems::TakeClicked() {
    if (!Util::camera) return;
    if (Collider* clicked = Physics::OverlapCircle(Util::MousePosition({}), clickRadius, layer)) FoundItem(*clicked);
}

void PickUpItems::ToggleInventories() {
    for (Inventory* panel : inventories) {
        if (!panel || !Widgets::Pressed(panel->toggle)) continue;
        // A block works both ways: while it lasts, the button cannot close an open panel either. A
        // panel that lists itself in its own block could be opened by its button but not closed by
        // it.
        if (!Inventory::blockInventories && !BlockInventory(*panel)) Widgets::Toggle(panel->Owner());
    }
}

bool PickUpItems::BlockInventory(const Inventory& current) {
    return std::ranges::any_of(current.block,
                               [](const Inventory* other) { return other && other->Owner().IsActive(); });
}

void PickUpItems::FoundItem(Collider& collider) {
    const SceneObject& found = collider.Owner();
    // AddItem deactivates what it takes, so the first test keeps a second contact from collecting
    // it again. The second lets hidden collectors find only hidden things, and visible ones only
    // visible things.
    if (!found.IsActive() || IsHidden(found) != IsHidden(Owner())) return;
    // An object with both a quest and an item gives only the quest.
    if (Quest* quest = found.Find<Quest>()) return quest->AcceptQuest();
    Item* item = found.Find<Item>();
    if (!item) return;
    if (item->type != ItemPickUpType::Item) return ToolSwap(*item);
    AddItem(*item, item->droppedValue);
}

bool PickUpItems::AddItem(Item& item, int droppedValue) {
    ItemSO* kind = item.itemSO;
    if (!kind) return false;
    // Only a vendor keeps what could not be used at once; for anyone else it is spent all the same.
    const bool isSpent = kind->IsUsedAtOnce() && (kind->UseItem(*this, true) || !isVendor);
    // A spent item skips storage. If no inventory accepts the item, as with a second unit of one
    // that does not stack, the pick-up stays active in the level and its event is not raised.
    if (!isSpent && !Store(*kind, droppedValue)) return false;
    item.InvokeEvent();
    item.Owner().SetActive(false);
    return true;
}

bool PickUpItems::Store(ItemSO& itemSO, int droppedValue) {
    // The order of the list is the order of preference, and the search stops at the first
    // inventory that accepts. A tool refused by one that already holds it can still go into the
    // next.
    return std::ranges::any_of(inventories, [&](const Inventory* panel) {
        return panel && panel->inventorySO && panel->inventorySO->AddToInventory(itemSO, droppedValue);
    });
}

void PickUpItems::ToolSwap(Item& item) {
    Transform& picked = item.GetTransform();
    const bool swaps = item.type == ItemPickUpType::ToolSwap;
    // A carried tool keeps its collider, and touches its holder each time it is taken out.
    const bool isCarried = picked.IsWithin(GetTransform());
    // The pause applies to swaps alone; a plain Tool is taken at any time.
    if (isCarried || (swaps && toolSwapCounter < toolSwapPause)) return;

    if (character) character->DeactivateAllTools();
    if (swaps) {
        // The tool put down lands where the new one lay, within easy reach, and the restarted
        // pause keeps it from being swapped straight back.
        toolSwapCounter = 0;
        // This must come before the new tool is attached. It looks at child 0, which is where the
        // new tool goes, and it needs the place and parent that the new tool still has in the
        // level.
        PutDownSwappedTool(picked);
    }
    item.InvokeEvent();
    picked.SetParent(&GetTransform());
    picked.SetSiblingIndex(0);
}

void PickUpItems::PutDownSwappedTool(const Transform& place) {
    if (GetTransform().ChildCount() == 0) return;
    Transform& carried = GetTransform().Child(0);
    const Item* item = carried.Owner().Find<Item>();
    // Child 0 may be some other part of the collector, so it is put down only if it is both a swap
    // pick-up and a tool.
    if (!item || item->type != ItemPickUpType::ToolSwap || !carried.Owner().Find<Tool>()) return;
    carried.SetParent(place.Parent());
    carried.SetEuler(Vector3::zero);
    carried.SetPosition(place.Position());
    // The tools were deactivated before the swap, and an inactive one could not be found again.
    carried.Owner().SetActive(true);
}

// False means that nothing was used, so the caller spends no unit. That is the answer for an
// unknown name, a failed condition or a listener that reports failure. Without a character the
// condition is not checked.
bool PickUpItems::TriggerItemEvent(std::string_view name, float genericFloat, std::string_view genericString,
                                   bool toggle) {
    // The same data object serves each use, so an earlier result has to be wiped before listeners
    // see it.
    itemEventData.Reset(genericFloat, genericString, toggle);
    const ItemEventMapper* mapper = FindMapper(name);
    if (!mapper) return false;
    if (character && !mapper->ConditionSuccess(*character)) {
        mapper->conditionFailed.Raise();
        return false;
    }
    mapper->itemEvent.Raise(itemEventData);
    // A listener that reports no result counts as success.
    return itemEventData.success.value_or(true);
}

void PickUpItems::DeselectItem(std::string_view name) {
    if (const ItemEventMapper* mapper = FindMapper(name)) mapper->deselect.Raise();
}

// The first mapper of that name wins. The pointer leads into the events list, so it holds only
// while that list is unchanged.
const ItemEventMapper* PickUpItems::FindMapper(std::string_view name) const {
    const auto found = std::ranges::find(events, name, &ItemEventMapper::keyName);
    return found != events.end() ? &*found : nullptr;
}

// Money is checked first, the goods are handed over next and payment comes last, so a buyer
// without room pays nothing. With 50 in the purse and a cost of 30, a sale leaves 20 and a refused
// handover leaves 50. A missing purse or buyer ends the call without raising onReject.
bool PickUpItems::SellItem(ItemSO& itemSO) {
    PickUpItems* buyer = player ? player->Owner().Find<PickUpItems>() : nullptr;
    // A vendor that bought would sell the item on, without end.
    if (!playerMoney || !buyer || buyer->isVendor) return false;
    const auto handOver = [&] {
        // An item meant for immediate use that the buyer cannot use now is stored instead, as a
        // single unit.
        return (itemSO.IsUsedAtOnce() && itemSO.UseItem(*buyer, true)) || buyer->Store(itemSO, 0);
    };
    if (!CanCharge(itemSO.cost) || !handOver()) {
        onReject.Raise();
        return false;
    }
    playerMoney->IncrementValue(-itemSO.cost);
    onSell.Raise();
    return true;
}

bool PickUpItems::CanCharge(int cost) const {
    const WorldFloat* purse = playerMoney->GetReference();
    // Exactly the cost is enough. A purse that is barred from changing refuses even a free item.
    return purse && !purse->cantIncrement && playerMoney->value >= cost;
}

}  // namespace Corvane::TaldorEngine
