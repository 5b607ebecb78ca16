/*
 * Lets a trigger collect items whose layer it accepts, by calling the item's own OnGrab.
 */
#include "combat/props/grab.h"

namespace Corvane::TaldorEngine {

DESCRIBE(GrabItem, Component, FIELDS(deactivate, onGrab, foldOut), METHODS(OnGrab));
DESCRIBE(Grab, Component, FIELDS(layer));

void GrabItem::OnGrab() {
    onGrab.Raise();
    // Comes last, so handlers start while the item is active.
    if (deactivate) Owner().SetActive(false);
}

void Grab::WhenTriggerEntered(Collider& other) {
    if (!layer.Contains(other.Owner().Layer())) return;
    if (auto* item = other.Owner().Find<GrabItem>()) item->OnGrab();
}

}  // namespace Corvane::TaldorEngine
