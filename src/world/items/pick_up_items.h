#pragma once

#include "core/events/item_event_data.h"
#include "world/items/item.h"

namespace Corvane::TaldorEngine {

class Character;
class Inventory;
class WorldFloatSO;

enum class PickUpItemCondition { None, PlayerOnGround, PlayerOnWall };

/// What using the items of one key name does.
struct ItemEventMapper {
    DESCRIBED(ItemEventMapper);

    std::string keyName;
    PickUpItemCondition condition = PickUpItemCondition::None;
    EventItem itemEvent;  ///< A receiver refuses the use by setting `success` to false.
    Event<> deselect;
    Event<> conditionFailed;

    bool ConditionSuccess(const Character& character) const;
};

/// The collector: takes the pick-ups that it touches, opens its inventories and turns the use of an item into an event.
/// On a vendor it sells its items instead.
class PickUpItems final : public Component {
    DESCRIBED(PickUpItems);

public:
    std::vector<Ref<Inventory>> inventories;  ///< An item goes to the first that takes it.
    std::vector<ItemEventMapper> events;
    bool enableMouseClick = false;  ///< A click also takes a pick-up that is on `layer`.
    LayerMask layer;

    bool isVendor = false;
    Ref<WorldFloatSO> playerMoney;
    Ref<Transform> player;
    Event<> onSell;
    Event<> onReject;

    ItemEventData itemEventData;  ///< What the last use handed to its event, and its answer.

    void FoundItem(Collider& collider);
    /// False leaves the pick-up in the level.
    bool AddItem(Item& item, int droppedValue);
    void ToolSwap(Item& item);

    bool TriggerItemEvent(std::string_view name, float genericFloat, std::string_view genericString, bool toggle);
    void DeselectItem(std::string_view name);
    bool SellItem(ItemSO& itemSO);

    /// Whether an open panel keeps `current` from being toggled.
    static bool BlockInventory(const Inventory& current);

private:
    static constexpr float toolSwapPause = 0.7f;  ///< Seconds, or the tool put down would be taken straight back.
    static constexpr float toolSwapReady = 0.75f;

    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenTriggerEntered(Collider& other) override { FoundItem(other); }
    void EachLateFrame() override;

    void TakeClicked();
    void ToggleInventories();
    bool Store(ItemSO& itemSO, int droppedValue);
    void PutDownSwappedTool(const Transform& place);
    bool CanCharge(int cost) const;
    const ItemEventMapper* FindMapper(std::string_view name) const;

    Ref<Character> character;
    float toolSwapCounter = toolSwapReady;
};

}  // namespace Corvane::TaldorEngine
