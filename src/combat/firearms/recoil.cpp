/*
 * Pushes the holder back after a shot. Set records the aim and starts the recoil, and Execute then
 * rewrites the holder's velocity in each frame until recoilTime has passed. A shake jumps back and
 * returns at the end; a slide starts fast and slows to a stop.
 */
#include "combat/firearms/recoil.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(Recoil, Record, FIELDS(recoil, type, condition, recoilDistance, recoilTime, hasGravity, canRecoil));

void Recoil::Set(Vector2 aim, const Character& holder) {
    if (!recoil || isRecoiling || !canRecoil || recoilTime <= 0) return;
    // Under gravity only sideways speed counts, so a holder that is falling straight down can
    // still recoil.
    const bool moving = hasGravity ? holder.setVelocity.x != 0 : holder.setVelocity != Vector2::zero;
    if (moving && condition == RecoilCondition::VelocityZero) return;

    characterDown = holder.world.box.down;
    // Kept for the whole recoil, so turning the weapon meanwhile does not bend its path.
    weaponDirection = aim;
    startRecoil = isRecoiling = true;
    recoilCounter = 0;
    // Slowing evenly from this speed to 0 covers exactly recoilDistance: for a distance of 2 in
    // 0.5 seconds it starts at 8 and changes by -16 per second, and the average of 4 over 0.5
    // seconds gives 2.
    const float startSpeed = 2 * recoilDistance / recoilTime;
    acceleration = -startSpeed / recoilTime;
    appliedForce = aim * startSpeed;
}

void Recoil::Execute(Vector2& velocity, AnimationSignals& signals) {
    if (isRecoiling) type == RecoilType::Shake ? Shake(velocity, signals) : SlideBack(velocity, signals);
}

void Recoil::Shake(Vector2& velocity, AnimationSignals& signals) {
    if (Time::Delta() == 0) return;
    // The speed that covers the whole distance in one frame: 0.1 units in 0.02 seconds is 5. The
    // check above keeps a frame without time from dividing by zero.
    const Vector2 jerk = weaponDirection * (recoilDistance / Time::Delta());
    if (std::exchange(startRecoil, false)) {
        velocity = -jerk;
        SignalSideways(signals, "recoilShake"_name);
        SignalVertical(signals, "recoilShake"_name);
    }
    if (!Clock::Timer(recoilCounter, recoilTime)) return;
    velOffset = velocity = {jerk.x, hasGravity ? velocity.y : jerk.y};
    signals.Set("recoilShake"_name);
    isRecoiling = false;
    offsetX = true;
}

void Recoil::SlideBack(Vector2& velocity, AnimationSignals& signals) {
    if (Clock::Timer(recoilCounter, recoilTime)) {
        isRecoiling = false;
        return;
    }
    appliedForce += weaponDirection * (acceleration * Time::Delta());
    if (hasGravity) {
        // Firing at the ground must not make the holder fly.
        if (Angle(weaponDirection, characterDown) < 35) appliedForce.y *= 0.25f;
        velocity.x = -appliedForce.x;
        // A rising holder keeps its vertical speed, so recoil neither lifts nor cuts short a jump.
        if (velocity.y <= 0) velocity.y -= appliedForce.y;
    } else {
        velocity = -appliedForce;
    }
    if (!Compute::SameSign(velocity.x, appliedForce.x)) SignalSideways(signals, "recoilSlide"_name);
    if (!Compute::SameSign(velocity.y, appliedForce.y)) SignalVertical(signals, "recoilSlide"_name);
}

void Recoil::SignalSideways(AnimationSignals& signals, Name kind) const {
    signals.Set("recoil"_name);
    signals.Set(kind);
    // The names follow the aim, not the push: aiming right sets recoilRight while the holder is
    // driven to the left.
    signals.Set("recoilRight"_name, weaponDirection.x > 0);
    signals.Set("recoilLeft"_name, weaponDirection.x < 0);
}

void Recoil::SignalVertical(AnimationSignals& signals, Name kind) const {
    signals.Set("recoil"_name);
    signals.Set(kind);
    signals.Set("recoilUp"_name, weaponDirection.y > 0);
    signals.Set("recoilDown"_name, weaponDirection.y < 0);
}

// Gives its value once after a shake has ended; further calls return zero until another shake
// ends.
Vector2 Recoil::Offset() { return std::exchange(offsetX, false) ? -velOffset * Time::Delta() : Vector2::zero; }

void Recoil::Reset() {
    recoilCounter = 0;
    isRecoiling = offsetX = startRecoil = false;
}

}  // namespace Corvane::TaldorEngine
