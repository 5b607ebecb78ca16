/*
 * Draws one cell of an inventory panel and turns its clicks and drags into calls on that panel.
 * Set changes the entry shown and also writes the cell's index into it, which is how an entry
 * remembers its place. A drag starts in OnBeginDrag, moves the panel's drag icon in OnDrag and is
 * settled in OnPointerUp, where a drop on another slot of the same inventory swaps the two.
 */
#include "world/inventory/inventory_slot.h"

#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/hit_test.h"
#include "world/inventory/inventory.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr int longestAmount = 10;  ///< Characters.

std::string WithGroupSeparators(int amount) {
    std::string digits = std::to_string(amount);
    // Working from the right keeps the places still to come valid: 1234567 gets a comma at 4, then
    // at 1, and becomes 1,234,567.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return digits;
}

InventorySlot* SlotAt(Vector2 pixel) {
    for (const SceneObject* object : Platform::HitTest::All(pixel)) {
        if (InventorySlot* slot = object->Find<InventorySlot>()) return slot;
    }
    return nullptr;
}

}  // namespace

DESCRIBE(InventorySlot, Component, FIELDS(imageIcon, imageDrop, textLabel), METHODS(OnSelect, UseItem, DropItem),
         WATCHED(name, ShownName), WATCHED(amount, ShownAmount));
DESCRIBE(DragItem, Component, METHODS(Disable));

// A null entry empties the slot. The entry that was shown before keeps its old slotID, as only the
// incoming one is written to.
void InventorySlot::Set(ItemEntry entry, Ref<Platform::Sprite> icon) {
    itemUI = std::move(entry);
    if (itemUI) itemUI->slotID = ID;
    Widgets::ShowIcon(imageIcon, icon);
    Widgets::SetEnabled(imageDrop, itemUI && itemUI->droppable);
    UpdateTextAmount();
}

void InventorySlot::Transfer(ItemEntry entry) { Set(entry, entry ? inventory->GetItemIcon(entry->name) : nullptr); }

void InventorySlot::UpdateTextAmount() {
    if (!textLabel) return;
    const bool isStack = ShownAmount() > 1;
    // An empty slot or a single unit shows no characters, so whatever text was set before stays
    // out of sight. More than one unit also means that itemUI is not null below.
    textLabel->SetMaxVisibleCharacters(isStack ? longestAmount : 0);
    if (isStack) textLabel->SetText(WithGroupSeparators(itemUI->amount));
}

void InventorySlot::OnSelect() {
    if (inventory) inventory->Select(*this);
}

void InventorySlot::UseItem() {
    if (!inventory || isDragged) return;
    OnSelect();
    if (inventory->slotUseItem == SlotUseItem::OnSlotSelection) inventory->UseItem(itemUI, true);
}

void InventorySlot::DropItem() {
    if (inventory) inventory->RemoveItem(itemUI);
}

void InventorySlot::OnBeginDrag() {
    DragItem* drag = inventory ? inventory->dragItem : nullptr;
    if (!drag || drag->active() || empty()) return;
    if (inventory->slot.gridIndex == ID) inventory->MoveSelectFrame(GetTransform().Position());
    drag->Enable(itemUI, *this, Icon());
    isDragged = true;
}

void InventorySlot::OnDrag(Vector2 pixel) {
    const Platform::Canvas* canvas = Platform::Canvas::RootOf(Owner());
    if (isDragged && canvas) inventory->dragItem->GetTransform().SetPositionXY(canvas->ScreenToWorld(pixel).XY());
}

void InventorySlot::OnPointerUp(Vector2 pixel) {
    if (!isDragged || !inventory->dragItem->active()) return;
    // Disable only hides the icon and keeps its entry and old slot, which canTransfer still
    // compares afterwards.
    inventory->dragItem->Disable();
    InventorySlot* target = SlotAt(pixel);
    if (!inventory->dragItem->canTransfer() || !target || target == this) return;
    // Two panels may swap if they show the same inventory. A swap changes slots and slotIDs but
    // moves nothing between item lists, so another inventory is refused.
    if (target->inventory && target->inventory->inventorySO == inventory->inventorySO) SwapWith(*target);
}

void InventorySlot::SwapWith(InventorySlot& target) {
    // Kept first, because the next call overwrites it. Dragging from slot 2 to slot 5 gives the
    // dragged entry slotID 5 and the displaced one 2; if slot 5 was empty, slot 2 is cleared.
    const ItemEntry displaced = target.itemUI;
    target.Transfer(itemUI);
    Transfer(displaced);
    // The selection follows the entry, so this is no move to another item.
    target.inventory->slot.gridIndex = target.ID;
    Platform::EventSystem::Select(&target.Owner());
}

void DragItem::Enable(const ItemEntry& entry, InventorySlot& from, Ref<Platform::Sprite> icon) {
    if (!entry) return;
    Owner().SetActive(true);
    itemUI = entry;
    oldSlot = from;
    Widgets::ShowIcon(Owner().Find<Platform::Image>(), icon);
}

}  // namespace Corvane::TaldorEngine
