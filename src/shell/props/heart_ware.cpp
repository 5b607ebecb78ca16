/*
 * Sells hearts: Buy checks health and payment before it changes either, so a refusal leaves both
 * as they were.
 */
#include "shell/props/heart_ware.h"

#include "world/health/health.h"

namespace TovaleeAdventure {

DESCRIBE(HeartWare, Component, FIELDS(health, payment, cost, hearts, onBought, onRefused), METHODS(Buy));

void HeartWare::Buy() {
    const bool canHeal = health && health->GetValue() < health->maxValue;
    // Holding exactly `cost` is enough.
    const bool canPay = payment && payment->GetValue() >= cost && !payment->cantIncrement;
    if (!canHeal || !canPay) return onRefused.Raise();
    payment->Increment(-cost);
    health->Increment(hearts);
    onBought.Raise();
}

}  // namespace TovaleeAdventure
