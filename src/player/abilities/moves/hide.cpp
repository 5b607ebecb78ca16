/*
 * Draws the player on another sorting layer while it overlaps a hiding place, and flags it as
 * hidden in the world state. IsAbilityRequired decides both when hiding starts and when it ends,
 * ExecuteAbility applies it each frame, and Reset puts back the sorting that Initialize read from
 * the sprite.
 */
#include "player/abilities/moves/hide.h"

namespace Corvane::TaldorEngine::ThePlayer {

DESCRIBE(Hide, Ability, FIELDS(button, hideMask, exit, hideOrder, hideLayer, onHideWE, onUnhideWE, onHide, onUnhide),
         WATCHED(isHiding, isHiding));

void Hide::Initialize(Player&) {
    sprite = Owner().Find<Platform::SpriteRenderer>();
    if (!sprite) return;
    sortingLayerOriginal = sprite->sortingLayer;
    sortingOrderOriginal = sprite->sortingOrder;
}

void Hide::Reset(AbilityManager&) {
    SetRendering(sortingLayerOriginal, sortingOrderOriginal);
    isHiding = false;
}

bool Hide::IsAbilityRequired(AbilityManager& player, Vector2&) {
    if (pause || !sprite) return false;
    if (!isHiding) return player.inputs.Pressed(button) && CanHide(player);
    if (!ComesOut(player)) return true;
    // Raised before Reset, while isHiding and the hidden sorting still stand.
    OnUnhideEvent(player);
    Reset(player);
    return false;
}

void Hide::ExecuteAbility(AbilityManager& player, Vector2&, bool) {
    // Its listeners still see the player out in the open.
    if (!isHiding) OnHideEvent(player);
    isHiding = true;
    SetRendering(hideLayer, hideOrder);
    // The overlap is tested again because with ButtonToggle the player may walk off the hiding
    // place: it keeps the hidden sorting, but is not flagged here as hidden.
    if (CanHide(player)) player.world.isHiding = true;
}

bool Hide::ComesOut(const AbilityManager& player) const {
    return (exit != HideExitType::Automatic && player.inputs.Pressed(button)) ||
           (exit != HideExitType::ButtonToggle && !CanHide(player));
}

void Hide::SetRendering(Name layer, int order) {
    if (!sprite) return;
    sprite->sortingLayer = layer;
    sprite->sortingOrder = order;
}

void Hide::OnHideEvent(const AbilityManager& player) { onHide.Raise(EffectHere(player, onHideWE, player.backward())); }

void Hide::OnUnhideEvent(const AbilityManager& player) {
    onUnhide.Raise(EffectHere(player, onUnhideWE, player.backward()));
}

}  // namespace Corvane::TaldorEngine::ThePlayer
