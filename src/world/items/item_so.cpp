/*
 * Defines what using, deselecting and dropping an item do unless a subclass overrides them. Use
 * and deselection go to the collector, where keyName picks the event, while a vendor sells
 * instead. Dropping creates a new pick-up near the character.
 */
#include "world/items/item_so.h"

#include "core/characters/character.h"
#include "world/items/item.h"
#include "world/items/pick_up_items.h"

namespace Corvane::TaldorEngine {
namespace {

/// Out of the character's reach, or it would be picked up again at once.
Vector3 DropPoint(const Transform& character) {
    const float left = Random::Range(2.f, 3.f);
    const float up = Random::Range(1.f, 2.f);
    // A character at (10, 0) drops it between 7 and 8 across and between 1 and 2 up.
    return character.Position() + Vector3(-left, up, 0);
}

}  // namespace

DESCRIBE(ItemSO, JournalObject,
         FIELDS(itemName, keyName, description, icon, genericString, genericFloat, consumable, stackLimit, cost,
                itemTemplate, droppable, forInventory, vendorItem));

bool ItemSO::UseItem(PickUpItems& pickUpItem, bool toggleTool) {
    if (pickUpItem.isVendor) return pickUpItem.SellItem(*this);
    return pickUpItem.TriggerItemEvent(keyName, genericFloat, genericString, toggleTool);
}

void ItemSO::DeselectItem(PickUpItems& pickUpItem) { pickUpItem.DeselectItem(keyName); }

void ItemSO::DropItem(Transform& character, int droppedValue) {
    Character* holder = character.Owner().Find<Character>();
    // This comes before the template check, so a tool is put away even if no pick-up is made.
    if (holder && !consumable) holder->DeactivateTool(Platform::Name(itemName));
    if (!itemTemplate) return;
    const SceneObject& dropped =
        Scene::Instantiate(*itemTemplate, {.position = DropPoint(character), .rotation = Quaternion::identity});
    // A consumable stack of 7 becomes one pick-up worth 7. Other items keep the count set in the
    // template.
    if (Item* item = dropped.Find<Item>(); item && consumable) item->droppedValue = droppedValue;
}

}  // namespace Corvane::TaldorEngine
