/*
 * Shows the items of a shared list in the slots of a panel and lets the player choose, use and
 * remove them. Initialize has to run before the list is listened to or the carousel can move. With
 * manual navigation the panel is a carousel: keys shift the entries through the slots, and the one
 * that lands at `autoLoadIndex` is the loaded one. Otherwise the selection of the event system
 * walks over the slots, and `gridIndex` holds the chosen one. Details are looked up by name, and
 * an unknown name gives no icon, empty texts and an item that is not consumable.
 */
#include "world/inventory/inventory.h"

#include "core/level/world_manager.h"
#include "platform/ui/events/event_system.h"
#include "presentation/tween/wiggle.h"

namespace Corvane::TaldorEngine {

namespace EventSystem = Platform::EventSystem;

DESCRIBE(Inventory, Component,
         FIELDS(inventorySO, slot, slotUseItem, navigation, pauseType, toggle, useItem, buttonLeftUp, buttonRightDown,
                block, autoItemLoad, autoLoadIndex, selectFrame, selectFrameSpeed, itemSelected, currentItem, itemName,
                itemDescription, itemCost, removeItem, dragItem, onUseItem, onRemoveItem, onOpen, onClose, onMove),
         METHODS(UseSelectedGridItem, RemoveSelectedGridItem, MoveLeftUp, MoveRightDown, MoveToFirstSlot, AutoItemLoad,
                 ClearSelected, ClearInventories, MoveSelectFrame),
         OVERLOAD(UseItem, int));

void Inventory::Initialize(PickUpItems& pickUpItem) {
    // Without a list the flag stays unset, so a later call can still initialize the panel.
    if (!inventorySO || std::exchange(initialized, true)) return;
    for (InputButtonSO* button : {toggle, useItem, buttonLeftUp, buttonRightDown}) WorldManager::RegisterInput(button);
    inventorySO->Initialize(pickUpItem);
    lastSelect = slot.firstSceneObject();
    // The slots must be ready before ResumeListening fills them, and filled before AutoItemLoad
    // and OnSelect read what they hold.
    slot.Initialize(*this);
    ResumeListening();
    if (navigation == SlotNavigation::Manual) AutoItemLoad();
    if (InventorySlot* first = slot.Get(0)) first->OnSelect();
}

void Inventory::ResumeListening() {
    if (!initialized) return;
    inventorySO->AddListener(*this);
    // Places everything anew, since the list may have changed while the panel was not listening.
    PlaceEntries();
}

void Inventory::ClearInventories() {
    if (inventorySO) inventorySO->ClearInventories();
}

void Inventory::PlaceEntries() {
    slot.ClearSlots();
    // Those that remember a slot go first, or one that takes any could take theirs.
    std::vector<ItemEntry> entries = inventorySO->list();
    // Only the copy is reordered, and each group keeps its order: A, B with slot 2, C, D with slot
    // 0 becomes B, D, A, C.
    std::ranges::stable_partition(entries, [](const ItemEntry& entry) { return entry->slotID != ItemUI::noSlot; });
    for (const ItemEntry& entry : entries) slot.SetSlotItem(entry, GetItemIcon(entry->name), true);
}

void Inventory::WhenEnabled() {
    hold.Begin(pauseType);
    onOpen.Raise();
    // A panel opened with a later slot chosen keeps that slot; otherwise its first slot is chosen.
    const bool keepsSlot = slot.gridIndex > 0;
    InventorySlot* chosen = slot.Get(keepsSlot ? slot.gridIndex : 0);
    if (!chosen) return;
    if (!keepsSlot) chosen->OnSelect();
    // A slot of another panel, such as the bag under a stall, would leave this one without keys.
    const SceneObject* selected = EventSystem::Selected();
    const InventorySlot* held = selected ? selected->Find<InventorySlot>() : nullptr;
    const bool isOthers = held && held->inventory.Get() != this;
    // A slot of this panel that is already selected keeps the selection. Anything else that is
    // selected, or nothing at all, gives way to the first slot unless a later slot was kept.
    if (isOthers || (!keepsSlot && !held)) EventSystem::Select(&chosen->Owner());
}

void Inventory::WhenDisabled() {
    if (dragItem) dragItem->Disable();
    // Pairs with the Begin in WhenEnabled, so the hold lasts just as long as the panel is open.
    hold.End();
    onClose.Raise();
}

void Inventory::EachLateFrame() {
    const bool isCarousel = navigation == SlotNavigation::Manual;
    // On the pause screen a press acts on that screen alone.
    const bool isUsePressed = Widgets::Pressed(useItem) && !GameHold::PausedOutsidePanels();
    if (isUsePressed && isCarousel) UseItem(0);
    if (isUsePressed && !isCarousel) UseChosenOrFirstUsable();
    // The two move buttons serve the carousel alone; in a grid the event system moves the
    // selection.
    if (!isCarousel) return KeepSelection();
    if (Widgets::Pressed(buttonLeftUp)) MoveLeftUp();
    if (Widgets::Pressed(buttonRightDown)) MoveRightDown();
}

// A panel whose slots the walking keys must not reach keeps its choice while items come and go in other slots: when
// the chosen slot holds nothing that can be used now, the key takes the first slot that does.
void Inventory::UseChosenOrFirstUsable() {
    // An empty slot also counts as not used, so the search goes on. It stops at the first success,
    // so one press uses at most one item.
    if (UseItem(slot.EntryAt(slot.gridIndex), true)) return;
    for (int index = 0; index < slot.count(); ++index) {
        if (index != slot.gridIndex && UseItem(slot.EntryAt(index), true)) return;
    }
}

void Inventory::KeepSelection() {
    SceneObject* selected = EventSystem::Selected();
    // With nothing active selected, the keys would have no place to start from. The last selection
    // comes back, or the first slot if that one is gone or inactive.
    if (!selected || !selected->IsActive()) {
        EventSystem::Select(lastSelect && lastSelect->IsActive() ? lastSelect.Get() : slot.firstSceneObject());
    } else {
        lastSelect = selected;
    }
}

void Inventory::Select(const InventorySlot& chosen) {
    const int previous = std::exchange(slot.gridIndex, chosen.ID);
    MoveSelectFrame(chosen.GetTransform().Position());
    // Choosing the same slot again refreshes the frame and the details, but neither deselects its
    // item nor raises `onMove`.
    if (chosen.Owner().IsActive() && previous != chosen.ID) {
        inventorySO->DeselectItem(slot.EntryAt(previous));
        onMove.Raise();
    }
    if (chosen.empty()) return ClearSelected();
    ShowDetails(chosen.itemUI->name, chosen.Icon());
    Widgets::SetActive(removeItem, chosen.itemUI->droppable);
}

void Inventory::ShowDetails(std::string_view name, Ref<Platform::Sprite> icon) {
    Widgets::ShowIcon(itemSelected, icon);
    Widgets::SetText(itemName, name);
    Widgets::SetText(itemDescription, GetItemDescription(name));
    Widgets::SetText(itemCost, GetItemCost(name));
}

void Inventory::MoveSelectFrame(Vector3 position) {
    // The first call only sets the flag and leaves the frame where it is, even when there is no
    // frame yet.
    if (!std::exchange(skippedFirstFrame, true) || !selectFrame) return;
    if (selectFrameSpeed <= 0) return selectFrame->GetTransform().SetPosition(position);
    // A tween still on its way to another slot would pull against the new one. Unscaled time lets
    // the frame move while the game's time stands still.
    Wiggle::StopTween(&selectFrame->Owner());
    Wiggle::Target(selectFrame->Owner()).MoveTo2D(position.XY(), selectFrameSpeed, Tween::EaseInOut).UnscaledTime(true);
}

bool Inventory::UseItem(ItemEntry entry, bool toggleTool) {
    if (!entry || !inventorySO) return false;
    bool used = false;
    // Two answers come back: the result tells whether to clear the details, and `used` whether the
    // item was used. The current icon below changes for an item that is not consumable even if
    // `used` is false.
    if (inventorySO->UseSlotItem(entry, used, toggleTool)) ClearSelected();
    if (!GetItemConsumable(entry->name)) Widgets::ShowIcon(currentItem, GetItemIcon(entry->name));
    if (used) onUseItem.Raise();
    return used;
}

void Inventory::RemoveItem(ItemEntry entry) {
    if (!entry || !inventorySO) return;
    inventorySO->RemoveFromInventory(entry);
    onRemoveItem.Raise();
    ClearSelected();
}

void Inventory::MoveSlots(int direction) {
    if (!initialized) return;
    const std::vector<ItemEntry> entries = ShownEntries();
    const int total = static_cast<int>(entries.size());
    // With five entries in three slots, a `direction` of 1 is passed on as -1; with three entries
    // or fewer it stays 1.
    slot.ChangeBarIndex(total, total > slot.count() ? -direction : direction);
    ShowCarousel(entries);
}

void Inventory::MoveToFirstSlot(int offset) {
    if (!initialized) return;
    const std::vector<ItemEntry> entries = ShownEntries();
    slot.barIndex = 0;
    // Counts from the start of the bar, and is passed on as given, without the reversal in
    // MoveSlots.
    if (offset != 0) slot.ChangeBarIndex(static_cast<int>(entries.size()), offset);
    ShowCarousel(entries);
}

void Inventory::ShowCarousel(const std::vector<ItemEntry>& entries) {
    slot.ClearSlots();
    // The remembered slots are dropped before Carousel hands out places, so none from the former
    // position lingers. AutoItemLoad follows because it reads the entry that has just arrived.
    inventorySO->ClearItemSlotID();
    slot.Carousel(entries);
    AutoItemLoad();
    // Keeps the position with the shared inventory, not just in this panel.
    inventorySO->inventory.barIndex = slot.barIndex;
}

void Inventory::AutoItemLoad() {
    if (!initialized || !slot.Get(autoLoadIndex)) return;
    const ItemEntry entry = slot.EntryAt(autoLoadIndex);
    // Stores the new entry and deselects the former one in a single step, and only when they
    // differ. The automatic use below also runs for an unchanged entry, with `toggleTool` false,
    // where a key press in a grid passes true.
    if (entry != previousItem) inventorySO->DeselectItem(std::exchange(previousItem, entry));
    if (autoItemLoad) UseItem(entry, false);
}

Ref<Platform::Sprite> Inventory::GetItemIcon(std::string_view name) const {
    const ItemSO* item = Search(name);
    return item ? item->icon : nullptr;
}

std::string Inventory::GetItemDescription(std::string_view name) const {
    const ItemSO* item = Search(name);
    return item ? item->description : "";
}

std::string Inventory::GetItemCost(std::string_view name) const {
    const ItemSO* item = Search(name);
    return item ? std::to_string(item->cost) : "";
}

bool Inventory::GetItemConsumable(std::string_view name) const {
    const ItemSO* item = Search(name);
    return item && item->consumable;
}

}  // namespace Corvane::TaldorEngine
