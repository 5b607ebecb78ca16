#pragma once

#include "world/inventory/slot_manager.h"
#include "world/panels/game_hold.h"

namespace Corvane::TaldorEngine {

/// Whether a click on a slot uses its item.
enum class SlotUseItem { OnSlotSelection, LeaveAsIs };
/// `Manual` makes the panel a carousel that two buttons turn, with the current item in the first slot.
enum class SlotNavigation { DefaultNavigation, Manual };

/// A panel that shows an inventory. It is open while its object is active, and works once a collector lists it.
class Inventory final : public Component {
    DESCRIBED(Inventory);

public:
    /// No toggle button works for the rest of this frame.
    static inline bool blockInventories = false;

    Ref<InventorySO> inventorySO;
    SlotManager slot;
    SlotUseItem slotUseItem = SlotUseItem::OnSlotSelection;
    SlotNavigation navigation = SlotNavigation::DefaultNavigation;
    PauseGameType pauseType = PauseGameType::PauseGame;
    Ref<InputButtonSO> toggle, useItem, buttonLeftUp, buttonRightDown;
    std::vector<Ref<Inventory>> block;  ///< While any of these is open, `toggle` does nothing.

    bool autoItemLoad = false;  ///< The item that the carousel brings to slot `autoLoadIndex` is used.
    int autoLoadIndex = 0;

    Ref<Platform::Image> selectFrame;
    float selectFrameSpeed = 0.25f;  ///< Seconds that the frame takes to reach a slot.
    Ref<Platform::Image> itemSelected;
    Ref<Platform::Image> currentItem;  ///< Shows the tool last used.
    Ref<Platform::TextLabel> itemName, itemDescription, itemCost;
    Ref<Platform::RectTransform> removeItem;  ///< The control that drops the selected item.
    Ref<DragItem> dragItem;

    Event<> onUseItem, onRemoveItem, onOpen, onClose, onMove;

    void Initialize(PickUpItems& pickUpItem);
    /// Shows every entry afresh, in the slot that it remembers.
    void PlaceEntries();
    void ClearInventories();
    /// Undoes ClearInventories for this panel.
    void ResumeListening();

    void Select(const InventorySlot& chosen);
    void ClearSelected() { ShowDetails("", nullptr); }
    void MoveSelectFrame(Vector3 position);

    /// Whether the item was used.
    bool UseItem(ItemEntry entry, bool toggleTool);
    void UseItem(int index) { UseItem(slot.EntryAt(index), true); }
    void UseSelectedGridItem() { UseItem(slot.gridIndex); }
    void RemoveItem(ItemEntry entry);
    void RemoveSelectedGridItem() { RemoveItem(slot.EntryAt(slot.gridIndex)); }

    // The carousel. Each press moves the entries one slot that way.
    void MoveLeftUp() { MoveSlots(-1); }
    void MoveRightDown() { MoveSlots(1); }
    void MoveToFirstSlot(int offset);
    void AutoItemLoad();

    // Empty answers for a name that the inventory does not know.
    Ref<Platform::Sprite> GetItemIcon(std::string_view name) const;
    std::string GetItemDescription(std::string_view name) const;
    std::string GetItemCost(std::string_view name) const;
    bool GetItemConsumable(std::string_view name) const;

private:
    void WhenEnabled() override;
    void EachLateFrame() override;
    void WhenDisabled() override;

    const ItemSO* Search(std::string_view name) const { return inventorySO ? inventorySO->Search(name) : nullptr; }
    std::vector<ItemEntry> ShownEntries() const { return inventorySO->ItemList(slot.viewItems, slot.keyName); }
    void ShowDetails(std::string_view name, Ref<Platform::Sprite> icon);
    void KeepSelection();
    void UseChosenOrFirstUsable();
    void MoveSlots(int direction);
    void ShowCarousel(const std::vector<ItemEntry>& entries);

    GameHold hold;
    bool initialized = false;
    bool skippedFirstFrame = false;  ///< The first selection comes before the slots are laid out.
    Ref<SceneObject> lastSelect;
    ItemEntry previousItem;  ///< The entry last at `autoLoadIndex`.
};

}  // namespace Corvane::TaldorEngine
