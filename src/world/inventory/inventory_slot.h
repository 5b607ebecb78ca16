#pragma once

#include "platform/ui/events/ui_handlers.h"
#include "world/inventory/inventory_so.h"
#include "world/panels/widgets.h"

namespace Corvane::TaldorEngine {

/// One cell of an inventory panel. Give its object a button whose click calls `UseItem`.
class InventorySlot final : public Component,
                            public Platform::SelectionHandler,
                            public Platform::PressHandler,
                            public Platform::DragHandler {
    DESCRIBED(InventorySlot);

public:
    Ref<Platform::Image> imageIcon;
    Ref<Platform::Image> imageDrop;      ///< Marks a droppable item.
    Ref<Platform::TextLabel> textLabel;  ///< The amount.

    Ref<Inventory> inventory;
    ItemEntry itemUI;
    int ID = -1;  ///< Its index in the panel.

    bool empty() const { return !itemUI; }
    Ref<Platform::Sprite> Icon() const { return imageIcon ? imageIcon->GetSprite() : nullptr; }

    void Set(ItemEntry entry, Ref<Platform::Sprite> icon);
    /// Like Set, with the icon that its panel knows for the entry.
    void Transfer(ItemEntry entry);
    void Clear() { Set(nullptr, nullptr); }
    void UpdateTextAmount();

    void OnSelect();
    /// Selects it, and uses its item if the panel says that a click does.
    void UseItem();
    void DropItem();

    void OnBeginDrag();
    void OnDrag(Vector2 pixel);
    void OnPointerUp(Vector2 pixel);

private:
    void WhenSelected() override { OnSelect(); }
    void WhenDragBegan(const Platform::Pointer&) override { OnBeginDrag(); }
    void WhenDragged(const Platform::Pointer& pointer) override { OnDrag(pointer.position); }
    void WhenPointerUp(const Platform::Pointer& pointer) override { OnPointerUp(pointer.position); }
    void WhenDragEnded(const Platform::Pointer&) override { isDragged = false; }

    void SwapWith(InventorySlot& target);
    std::string ShownName() const { return itemUI ? itemUI->name : ""; }
    int ShownAmount() const { return itemUI ? itemUI->amount : 0; }

    bool isDragged = false;  ///< Lasts through the click that follows a release over this slot.
};

/// The icon that follows the pointer while an entry is dragged.
class DragItem final : public Component {
    DESCRIBED(DragItem);

public:
    ItemEntry itemUI;
    Ref<InventorySlot> oldSlot;

    bool active() const { return Owner().IsActive(); }
    /// False also when the entry was used up or moved during the drag.
    bool canTransfer() const { return itemUI && oldSlot && oldSlot->itemUI == itemUI; }

    void Enable(const ItemEntry& entry, InventorySlot& from, Ref<Platform::Sprite> icon);
    void Disable() { Owner().SetActive(false); }
};

}  // namespace Corvane::TaldorEngine
