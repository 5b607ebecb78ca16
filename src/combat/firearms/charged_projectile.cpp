/*
 * Runs the charged shot through charging, discharging and cooling down. The firearm calls Charge
 * in each frame that it can act; this follows the button, and Release decides whether the charge
 * was enough. While isDischarging is set, Charge returns true and the firearm calls Execute, which
 * fires repeatedly until the time earned by the charge is used up or the ammunition runs out.
 */
#include "combat/firearms/charged_projectile.h"

#include "combat/firearms/firearm.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {
namespace {

void SignalPhase(AnimationSignals& signals, Name phase) {
    signals.Set("chargeModeActive"_name);
    signals.Set(phase);
}

}  // namespace

DESCRIBE(ChargedProjectile, Record,
         FIELDS(canCharge, projectile, waitForAnimation, recoil, recoilOnDischarge, chargeMaxTime, chargeMinTime,
                dischargeTime, coolDownTime, onCharging, onDischarging, onCoolingDown, onChargingBegin,
                onChargingComplete, onDischargingComplete, onDischargingFailed),
         WATCHED(percentCharged, percentCharged), WATCHED(isDischarging, isDischarging),
         WATCHED(recoilMany, recoilMany));

bool ChargedProjectile::Charge(bool overUI, InputButtonSO& input, AnimationSignals& signals) {
    if (!canCharge || !projectile) return false;
    if (isCoolingDown) {
        CoolDown(signals);
    } else if (!isDischarging) {
        if (input.Holding() && !overUI && projectile->EnoughAmmo()) BuildUp(signals);
        // Not held back by overUI, so a charge still ends when the pointer has moved over the
        // interface in the meantime.
        if (input.Released()) Release();
    }
    return isDischarging;
}

void ChargedProjectile::CoolDown(AnimationSignals& signals) {
    SignalPhase(signals, "firearmIsCoolingDown"_name);
    onCoolingDown.Raise(coolDownTime > 0 ? coolDownCounter / coolDownTime : 0);
    if (Clock::Timer(coolDownCounter, coolDownTime)) Reset(true);
}

void ChargedProjectile::BuildUp(AnimationSignals& signals) {
    waitForAnimation.BlockIfReady();
    if (percentCharged == 0) {
        SignalPhase(signals, "onChargingBegin"_name);
        onChargingBegin.Raise();
    }
    // chargeCounter has to survive a full charge, since Release still compares it with
    // chargeMinTime.
    if (Clock::TimerExpired(chargeCounter, chargeMaxTime)) {
        percentCharged = 1;
        SignalPhase(signals, "firearmIsFullyCharged"_name);
        onChargingComplete.Raise();
    } else {
        percentCharged = chargeCounter / chargeMaxTime;
        SignalPhase(signals, "firearmIsCharging"_name);
        onCharging.Raise(percentCharged);
    }
}

void ChargedProjectile::Release() {
    const bool fires = chargeCounter >= chargeMinTime && projectile->EnoughAmmo();
    // A shot that fires keeps percentCharged, because Discharge scales its duration by it.
    // Otherwise it goes back to 0, which makes the next hold raise onChargingBegin again.
    Reset(!fires);
    isDischarging = recoil.canRecoil = fires;
}

void ChargedProjectile::Execute(Firearm& firearm, Character& holder) {
    bool fire = true;
    if (!waitForAnimation.AnimationNotPlaying(fire, counter, holder.signals)) return;
    Discharge(holder.signals);
    if (firearm.FireProjectile(projectile, recoil, true, counter)) {
        // Release arms the recoil. After the first shot that leaves, RecoilOnce disarms it for the
        // rest of the discharge, while RecoilMany keeps it armed.
        recoil.canRecoil = recoilMany();
    }
}

void ChargedProjectile::Discharge(AnimationSignals& signals) {
    // With a dischargeTime of 3, half a charge lasts 1.5 seconds; 0.6 seconds in, the event below
    // carries 1 - 0.6 / 1.5 = 0.6.
    const float duration = dischargeTime * percentCharged;
    SignalPhase(signals, "firearmIsDischarging"_name);
    onDischarging.Raise(duration > 0 ? 1 - dischargeCounter / duration : 1);
    if (Clock::Timer(dischargeCounter, duration)) DischargeOver(false);
}

void ChargedProjectile::DischargeOver(bool failed) {
    // The firearm also calls this when the default shot lacks ammunition, so it must do nothing
    // outside a discharge.
    if (!isDischarging) return;
    Reset(true);
    // Has to follow Reset, which clears the flag.
    isCoolingDown = coolDownTime > 0;
    (failed ? onDischargingFailed : onDischargingComplete).Raise();
}

void ChargedProjectile::Reset(bool clearPercent) {
    recoil.Reset();
    recoil.canRecoil = isDischarging = isCoolingDown = false;
    waitForAnimation.Reset();
    chargeCounter = dischargeCounter = coolDownCounter = counter = 0;
    if (clearPercent) percentCharged = 0;
}

}  // namespace Corvane::TaldorEngine
