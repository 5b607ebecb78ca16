/*
 * Sets up one entry of a grid, charges for it when it is selected, and hides it again on a world
 * reset. Initialize has to come first: it stores the grid, subscribes ResetAll and moves the
 * children out beside the grid. A press goes to the grid, not straight to OnSelect.
 */
#include "world/shop/grid_item.h"

#include "ai/nodes/items/grid.h"
#include "core/level/world_manager.h"
#include "world/variables/world_float.h"

namespace Corvane::TaldorEngine {

DESCRIBE(GridItem, Component,
         FIELDS(gridElement, mustPay, cost, save, ID, selectWE, onFocusWE, onOutOfFocusWE, purchaseFailedWE,
                cantPurchaseWE, purchaseSuccessWE, onHasBeenPurchasedWE, onSelect, onFocus, onOutOfFocus,
                purchaseSuccess, purchaseFailed, cantPurchase, onHasBeenPurchased),
         METHODS(OnSelect, OnFocus, OnOutOfFocus, ResetAll), WATCHED(rememberPurchase, rememberPurchase));

void GridItem::Initialize(AI::Grid& parentRef) {
    parent = parentRef;
    if (WorldManager::get) WorldManager::get->worldResetAll.Add(this, &GridItem::ResetAll);
    SpreadChildren();
    if (gridElement) Owner().SetActive(true);
    if (!save || !parent->ItemIsPurchased(ID)) return;
    rememberPurchase = true;
    Raise(onHasBeenPurchased, onHasBeenPurchasedWE);
}

void GridItem::SpreadChildren() {
    const std::span<Transform* const> present = GetTransform().Children();
    // Walks a copy, because SetParent takes children out of the list being read.
    for (Transform* child : std::vector(present.begin(), present.end())) {
        if (GridItem* nested = child->Owner().Find<GridItem>()) {
            // A nested item is not moved; it registers with the same grid and spreads its own
            // children.
            nested->Initialize(*parent);
        } else if (gridElement) {
            child->SetParent(parent->GetTransform().Parent());
            children.Add(child);
            child->Owner().SetActive(true);
        }
    }
}

void GridItem::OnSelect() {
    // Only items with `save` set rememberPurchase, so others can be bought again and again.
    if (mustPay && rememberPurchase) return Raise(cantPurchase, cantPurchaseWE);
    // Buy raises onSelect itself once the price is paid, so a refused purchase does not count as a
    // selection.
    if (mustPay && parent && parent->payment) return Buy(*parent->payment);
    Raise(onSelect, selectWE);
}

void GridItem::Buy(WorldFloat& payment) {
    // Exactly the cost is enough: a value of 10 buys an item that costs 10, while 9 fails.
    if (payment.GetValue() < cost || payment.cantIncrement) return Raise(purchaseFailed, purchaseFailedWE);
    parent->useTempValue ? payment.IncreaseTempValue(-cost) : payment.Increment(-cost);
    if (save) {
        parent->SaveItem(ID);
        rememberPurchase = true;
    }
    Raise(purchaseSuccess, purchaseSuccessWE);
    Raise(onSelect, selectWE);
}

void GridItem::ResetAll() {
    if (Owner().IsActive()) OnOutOfFocus();
    if (!gridElement) return;
    Owner().SetActive(false);
    children.ForEach([&](Transform& child) {
        if (!child.Owner().IsActive()) return;
        child.SetParent(&GetTransform());
        child.Owner().SetActive(false);
    });
}

void GridItem::WhenPointerPressed() {
    if (parent) parent->SelectThisGridItem(GetTransform());
}

void GridItem::Raise(const EventEffect& event, Name worldEffect) {
    Transform& own = GetTransform();
    event.Raise(ImpactPacket::impact.Set(worldEffect, own, nullptr, own.PositionXY(), nullptr, {}, 0, 0));
}

}  // namespace Corvane::TaldorEngine
