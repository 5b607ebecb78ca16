#pragma once

#include "core/events/impact_packet.h"
#include "platform/physics/pointer_press.h"

namespace Corvane::TaldorEngine {

class WorldFloat;

namespace AI {
class Grid;
}

/// One entry of a Grid node: a ware on a counter, or a line of a menu that stands in the level.
class GridItem final : public Component, public Platform::PointerPressListener {
    DESCRIBED(GridItem);

public:
    /// The grid places it, and shows it only while it is open. Its children stay in view if it is hidden meanwhile.
    bool gridElement = true;
    bool mustPay = false;
    float cost = 10;
    bool save = false;  ///< It can be bought once, which the grid remembers under `ID`.
    std::string ID;

    Name selectWE, onFocusWE, onOutOfFocusWE;
    Name purchaseFailedWE, cantPurchaseWE, purchaseSuccessWE, onHasBeenPurchasedWE;
    EventEffect onSelect, onFocus, onOutOfFocus;
    EventEffect purchaseSuccess;
    EventEffect purchaseFailed;      ///< There is too little money.
    EventEffect cantPurchase;        ///< It was bought before.
    EventEffect onHasBeenPurchased;  ///< The grid opens, and it was bought before.

    // For the grid.
    void Initialize(AI::Grid& parentRef);
    void OnFocus() { Raise(onFocus, onFocusWE); }
    void OnOutOfFocus() { Raise(onOutOfFocus, onOutOfFocusWE); }
    void OnSelect();
    void ResetAll();

private:
    void WhenPointerPressed() override;

    void SpreadChildren();
    void Buy(WorldFloat& payment);
    void Raise(const EventEffect& event, Name worldEffect);

    Ref<AI::Grid> parent;
    Registry<Transform> children;  ///< Those that were moved out.
    bool rememberPurchase = false;
};

}  // namespace Corvane::TaldorEngine
