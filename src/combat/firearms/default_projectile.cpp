/*
 * Fires the ordinary shot through the firearm once the animation gate lets it, then keeps firing
 * for autoDischarge seconds without the button.
 */
#include "combat/firearms/default_projectile.h"

#include "combat/firearms/firearm.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(DefaultProjectile, Record,
         FIELDS(projectile, waitForAnimation, recoil, autoDischarge, onFireSuccess, onOutOfAmmo));

void DefaultProjectile::Execute(Firearm& firearm, bool fire, Character& holder) {
    if (!waitForAnimation.AnimationNotPlaying(fire, counter, holder.signals)) return;
    if (firearm.FireProjectile(projectile, recoil, fire, counter)) {
        onFireSuccess.Raise();
        dischargeCounter = 0;
        beginDischarge = autoDischarge > 0;
    } else if (beginDischarge) {
        Burst(firearm);
    }
}

// Execute has already advanced `counter` in this frame and the call here advances it again, which
// is how a burst reaches twice the rate. Its shots leave dischargeCounter running, or the burst
// would keep extending itself.
void DefaultProjectile::Burst(Firearm& firearm) {
    beginDischarge = Clock::TimerInverse(dischargeCounter, autoDischarge);
    if (beginDischarge && firearm.FireProjectile(projectile, recoil, true, counter)) onFireSuccess.Raise();
}

void DefaultProjectile::Reset() {
    beginDischarge = false;
    counter = dischargeCounter = 0;
    waitForAnimation.Reset();
    recoil.Reset();
}

}  // namespace Corvane::TaldorEngine
