#pragma once

#include "platform/render/sprite_renderer.h"
#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// What ends hiding: leaving the hiding place, the button, or either.
enum class HideExitType { Automatic, ButtonToggle, Both };

/// Steps behind the scenery, and onto a layer that enemies do not look at.
class Hide final : public ResettingAbility {
    DESCRIBED(Hide);

public:
    Name button;
    LayerMask hideMask;  ///< The layers of hiding places.
    HideExitType exit = HideExitType::Automatic;
    Name hideLayer;  ///< The sprite's sorting layer while hidden.
    int hideOrder = 0;

    Name onHideWE;
    Name onUnhideWE;
    EventEffect onHide;
    EventEffect onUnhide;  ///< Not when it is interrupted.

private:
    void Initialize(Player& player) override;
    void Reset(AbilityManager& player) override;
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    bool CanHide(const AbilityManager& player) const { return player.world.boxCollider->IsTouchingLayers(hideMask); }
    bool ComesOut(const AbilityManager& player) const;
    void SetRendering(Name layer, int order);
    void OnHideEvent(const AbilityManager& player);
    void OnUnhideEvent(const AbilityManager& player);

    Ref<Platform::SpriteRenderer> sprite;
    Name sortingLayerOriginal;
    int sortingOrderOriginal = 0;
    bool isHiding = false;
};

}  // namespace Corvane::TaldorEngine::ThePlayer
