#pragma once

#include "combat/firearms/recoil.h"
#include "combat/projectiles/projectile_base.h"
#include "core/characters/wait_for_animation.h"

namespace Corvane::TaldorEngine {

/// A firearm's ordinary shot.
class DefaultProjectile {
    DESCRIBED(DefaultProjectile);

public:
    Ref<ProjectileBase> projectile;
    WaitForAnimation waitForAnimation;
    Recoil recoil;
    float autoDischarge = 0;  ///< Seconds for which it goes on firing after each shot, at up to twice the rate.
    Event<> onFireSuccess;
    Event<> onOutOfAmmo;  ///< For a charged shot too.

    void Execute(Firearm& firearm, bool fire, Character& holder);
    void Reset();
    void OnOutOfAmmo() { onOutOfAmmo.Raise(); }

private:
    void Burst(Firearm& firearm);

    float counter = 0;
    float dischargeCounter = 0;
    bool beginDischarge = false;
};

}  // namespace Corvane::TaldorEngine
