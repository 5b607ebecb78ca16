/*
 * Plays a single attack and decides whether the wielder's state allows it. `PlayAnimation` runs
 * each frame: it raises the opening effect once, sets the signals, and then writes the wielder's
 * velocity, first from the attack's own movement and then from any recoil. What must happen once
 * per playing is kept in `progress`, so `Reset` has to come before the attack plays again.
 */
#include "combat/melee/melee_combo.h"

namespace Corvane::TaldorEngine {

using enum AttackCondition;

DESCRIBE(MeleeCombo, Record,
         FIELDS(animationSignal, damage, forceDirection, keepInitialDirection, isLocked, condition, exitOnStateChange,
                earlyNext, earlyTime, velXType, velYType, velX, velY, canRecoilX, canRecoilY, recoilX, recoilY, meleeWE,
                hitWE, onMeleeBegin, onHit));

bool MeleeCombo::isAirAttack() const { return condition == MustBeInAirOrExit || condition == MustBeInAirOrSkip; }

bool MeleeCombo::isCrouchAttack() const {
    return condition == MustBeCrouchingOrExit || condition == MustBeCrouchingOrSkip;
}

// The other conditions end the combo when they fail. `Anytime` fits every state, so it neither
// skips nor ends.
bool MeleeCombo::SkipsWhenUnfit() const {
    return condition == MustBeOnGroundOrSkip || condition == MustBeInAirOrSkip || condition == MustBeCrouchingOrSkip;
}

bool MeleeCombo::Fits(const Wielder& wielder) const {
    if (isAirAttack()) return !wielder.onGround;
    if (isCrouchAttack()) return wielder.crouching;
    // The ground conditions also ask that the wielder is not crouching.
    return condition == Anytime || (wielder.onGround && !wielder.crouching);
}

bool MeleeCombo::StateChanged(const Wielder& wielder) const {
    // An air attack can start while crouching, and a crouching one off the ground, but with
    // `exitOnStateChange` neither state may be present once it plays.
    return !Fits(wielder) || (isAirAttack() && wielder.crouching) || (isCrouchAttack() && !wielder.onGround);
}

void MeleeCombo::PlayAnimation(Platform::Collider* collider, const Wielder& wielder, int originalDirection) {
    const int direction = keepInitialDirection ? originalDirection : wielder.direction;
    // Once set it stays for this playing, so that a landing is still known when `ChainedCombo`
    // picks the next attack.
    progress.goToFirstAirAttack |= isAirAttack() && wielder.onGround;
    if (std::exchange(progress.firstFrame, false)) {
        // Without a collider, the effect appears at the wielder.
        const Vector2 point = collider ? collider->WorldBounds().center.XY() : wielder.position;
        onMeleeBegin.Raise(ImpactPacket::impact.Set(meleeWE, point, Blow(direction)));
    }

    wielder.signals.Set("meleeCombo"_name);
    wielder.signals.Set(animationSignal);
    // Tells the animation which way the combo began once the wielder has turned round. With
    // `keepInitialDirection` the two are equal, so neither signal is set here.
    if (direction != originalDirection) {
        wielder.signals.Set("meleeLeft"_name, originalDirection < 0);
        wielder.signals.Set("meleeRight"_name, originalDirection > 0);
    }

    wielder.velocity.x = MoveX(wielder.velocity.x, direction);
    // After a vertical recoil the attack's own `velY` is left out, or it would overwrite the push
    // in the next frame.
    if (!progress.recoilYApplied) wielder.velocity.y = MoveY(wielder.velocity.y, wielder.onGround);
    if (progress.recoil) ApplyRecoil(wielder, direction);
}

// With speed 3, `velX` 2 and facing left, additive gives 1 and absolute gives -2. Scaling gives 6,
// without the direction, because the speed already has its sign.
float MeleeCombo::MoveX(float speed, int direction) const {
    switch (velXType) {
        case MeleeVelocityX::AdditiveVelocity: return speed + velX * direction;
        case MeleeVelocityX::AbsoluteVelocity: return velX * direction;
        case MeleeVelocityX::EventVelocity: return progress.beginVelX ? velX * direction : speed;
        case MeleeVelocityX::ScaleVelocity: return speed * velX;
        default: return speed;
    }
}

float MeleeCombo::MoveY(float speed, bool onGround) {
    switch (velYType) {
        case MeleeVelocityY::AdditiveVelocity: return speed + velY;
        case MeleeVelocityY::AbsoluteVelocity: return velY;
        case MeleeVelocityY::JumpVelocity:
            // The jump is used up only on the ground, so an attack begun in the air can still jump
            // when it lands.
            return onGround && !std::exchange(progress.alreadyJumped, true) ? velY : speed;
        case MeleeVelocityY::HoldGravity: return 0;
        case MeleeVelocityY::EventVelocity: return progress.beginVelY ? velY : speed;
        case MeleeVelocityY::ScaleVelocity: return speed * velY;
        default: return speed;
    }
}

void MeleeCombo::ApplyRecoil(const Wielder& wielder, int direction) {
    // Facing right with a force of (1, 0) and a `recoilX` of 5, the push is (5, 0): the wielder
    // moves at -5 but still faces right.
    const Vector2 push = Blow(direction) * Vector2(recoilX, recoilY);
    if (canRecoilX && forceDirection.x != 0) {
        wielder.velocity.x = -push.x;
        wielder.signals.ForceDirection(Maths::Clamp(Maths::ToInt(push.x), -1, 1));
    }
    // The vertical push is given once per playing, while the horizontal one is written again in
    // each frame.
    if (canRecoilY && forceDirection.y != 0 && !std::exchange(progress.recoilYApplied, true)) {
        wielder.velocity.y = -push.y;
    }
}

void MeleeCombo::OnHit(Platform::Collider& collider, int direction) const {
    const Bounds reach = collider.WorldBounds();
    // The edge of the collider on the attacking side: centre 4 and half width 1.5, facing left,
    // give 2.5.
    const Vector2 front(reach.center.x + reach.extents.x * direction, reach.center.y);
    onHit.Raise(ImpactPacket::impact.Set(hitWE, front, Blow(direction)));
}

}  // namespace Corvane::TaldorEngine
