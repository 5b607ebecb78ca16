#pragma once

#include "player/ability.h"

namespace Corvane::TaldorEngine::ThePlayer {

/// The player's side of a cannon. The cannon's own nodes load it (`Follow`) and fire it (`Activate`); in between the
/// player is pinned to the cannon, and afterwards it flies along the barrel, ever slower, until the force runs out,
/// it lands, or walls and a ceiling have used up the direction. The flight gives the player its buttons back.
class Cannon final : public ResettingAbility {
    DESCRIBED(Cannon);

public:
    /// The cannon holds the player from now on.
    void Follow(Transform& cannonRef);
    /// `airFriction` is a tenth of the speed lost a second; `shootOffset` is added to the first frame's only.
    void Activate(Vector2 directionRef, float forceRef, float airFrictionRef, float shootOffsetRef);
    void SetToCannonPosition();

    bool IsLoaded() const { return follow; }
    bool IsFlying() const { return active; }

    /// Cuts the ride short, giving the player back as the cannon found it.
    void Reset(AbilityManager& player) override;

private:
    bool IsAbilityRequired(AbilityManager& player, Vector2& velocity) override;
    void ExecuteAbility(AbilityManager& player, Vector2& velocity, bool isRunningAsException) override;

    void Hold(AbilityManager& player, Vector2& velocity);
    void Fly(AbilityManager& player, Vector2& velocity);
    void Land(AbilityManager& player);

    Ref<Transform> cannon;
    Vector2 direction;
    float airFriction = 0;
    float shootOffset = 0;
    float force = 0;
    bool active = false;  ///< In flight.
    bool follow = false;  ///< In the barrel.
};

}  // namespace Corvane::TaldorEngine::ThePlayer
