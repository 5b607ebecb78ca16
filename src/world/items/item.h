#pragma once

#include "core/events/impact_packet.h"
#include "world/items/item_so.h"

namespace Corvane::TaldorEngine {

/// A `Tool` joins what the collector carries; a `ToolSwap` trades places with the last one it took.
enum class ItemPickUpType { Item, Tool, ToolSwap };

/// A pick-up in the level. It needs a trigger collider, and a collector to touch it.
class Item final : public Component {
    DESCRIBED(Item);

public:
    ItemPickUpType type = ItemPickUpType::Item;
    Ref<ItemSO> itemSO;
    Name itemWE;
    std::string journal = "journal";  ///< The name of the journal that lists it once it is found.
    EventEffect onFound;
    int droppedValue = 0;  ///< The units of a dropped stack; 0 counts as 1.

    void InvokeEvent();
};

}  // namespace Corvane::TaldorEngine
