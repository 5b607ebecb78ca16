#pragma once

#include "combat/firearms/recoil.h"
#include "combat/projectiles/projectile_base.h"
#include "core/characters/wait_for_animation.h"
#include "core/events/events.h"
#include "core/input/input_button.h"

namespace Corvane::TaldorEngine {

enum class RecoilOnDischarge { RecoilOnce, RecoilMany };

/// A firearm's charged shot: holding the button charges it, and letting go fires for as long as the charge lasts.
class ChargedProjectile {
    DESCRIBED(ChargedProjectile);

public:
    bool canCharge = false;
    Ref<ProjectileBase> projectile;
    WaitForAnimation waitForAnimation;
    Recoil recoil;
    RecoilOnDischarge recoilOnDischarge = RecoilOnDischarge::RecoilOnce;
    bool recoilMany() const { return recoilOnDischarge == RecoilOnDischarge::RecoilMany; }
    float chargeMaxTime = 2;
    float chargeMinTime = 2;
    float dischargeTime = 3;  ///< At full charge.
    float coolDownTime = 0;

    // These carry a value from 0 to 1.
    EventFloat onCharging;
    EventFloat onDischarging;
    EventFloat onCoolingDown;

    Event<> onChargingBegin;
    Event<> onChargingComplete;
    Event<> onDischargingComplete;
    Event<> onDischargingFailed;

    float percentCharged = 0;
    bool isDischarging = false;
    bool isCoolingDown = false;

    /// Follows the button. True if this shot, and not the default one, has the frame.
    bool Charge(bool overUI, InputButtonSO& input, AnimationSignals& signals);
    void Execute(Firearm& firearm, Character& holder);
    void DischargeOver(bool failed);
    void Reset(bool clearPercent);

private:
    void CoolDown(AnimationSignals& signals);
    void BuildUp(AnimationSignals& signals);
    void Release();
    void Discharge(AnimationSignals& signals);

    float chargeCounter = 0;
    float dischargeCounter = 0;
    float coolDownCounter = 0;
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine
