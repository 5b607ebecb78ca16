/*
 * Keeps a player on a moving rope by giving it, frame by frame, the velocity that brings its hands
 * to the point they hold. IsAbilityRequired passes this ability to the rope search, and
 * ExecuteAbility then pushes the rope, follows the hold and looks for a jump last. Letting go runs
 * through Reset, which moves `rope` to `oldRope` and leaves any tilt for EarlyExecute to undo over
 * the next frames.
 */
#include "player/abilities/climbing/rope_swing.h"

#include "combat/verlet/rope.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::ThePlayer {
namespace {

using Interactables::Rope;

constexpr float easeInSeconds = 0.25f;
constexpr float catchAgainSeconds = 0.5f;
constexpr float uprightRate = 3.5f;
constexpr float flingFactor = 10;  ///< From the last step of the rope's end to the speed that it adds to a jump.

/// Up the rope, where it is nearest to `center`.
Vector2 RopeDirection(std::span<const Particle> chain, Vector2 center) {
    if (chain.size() < 2) return Vector2::up;
    const auto distance = [center](const Particle& each) { return (each.position() - center).LengthSquared(); };
    // Starting at the second particle leaves one before it to point at, even when the first is the
    // closest of all.
    const auto nearest = std::ranges::min_element(chain.begin() + 1, chain.end(), {}, distance);
    return (std::prev(nearest)->position() - nearest->position()).Normalized();
}

void RotatePlayerToRope(WorldCollision& world, Vector2 center, Vector2 direction, float rate) {
    const float angle = Angle(direction, world.box.up);
    // A small angle is closed at once, a larger one by a share per frame: 40 at a rate of 0.5 and
    // a frame of 0.02 s turns by 40 * 0.02 * 0.5 * 10 = 4. The clamp keeps a long frame from
    // turning past the target.
    const float amount = angle < 1.5f ? angle : Maths::Clamp(angle * Time::Delta() * rate * 10, 0.f, angle);
    world.transform->RotateAround(center, Vector3::forward, amount * Compute::CrossSign(world.box.up, direction));
    world.box.Update();
}

}  // namespace

DESCRIBE(RopeSwing, Ability,
         FIELDS(swingStrength, grabOffset, climbSpeed, jumpAway, rotateRate, canRotate, enterWE, exitWE, onEnter,
                onExit),
         WATCHED(onRope, onRope));

void RopeSwing::Reset(AbilityManager& player) {
    // However the rope is let go of (a jump, a lost rope, a pause, another ability), a turned body is turned back
    // upright; otherwise a player who did not jump would walk on tilted.
    if (onRope) onExit.Raise(Effect(player, exitWE, player.world.box.down));
    // Off the rope a pending turn is kept, so a second Reset does not leave the body tilted.
    unrotate = onRope ? canRotate : unrotate;
    oldRope = std::exchange(rope, nullptr);
    ropeJumpExit = hasJumped = onRope = false;
    exitCounter = latchCounter = 0;
}

bool RopeSwing::TurnOffAbility(AbilityManager& player) {
    Reset(player);
    return true;
}

void RopeSwing::EarlyExecute(AbilityManager& player, Vector2&) {
    // Landing clears the old rope at once; in the air, the wait runs only after a jump off a
    // climbable rope.
    if (player.world.onGround || (ropeJumpExit && Clock::Timer(exitCounter, catchAgainSeconds))) {
        oldRope = nullptr;
        ropeJumpExit = false;
    }
    if (!onRope && unrotate && canRotate) TurnUpright(player.world);
}

void RopeSwing::TurnUpright(WorldCollision& world) {
    RotatePlayerToRope(world, world.box.center(), Vector2::up, uprightRate);
    if (std::abs(playerAngle()) >= 1 && !world.touchingASurface()) return;
    GetTransform().SetEuler(Vector3::zero);
    world.box.Update();
    unrotate = false;
}

bool RopeSwing::IsAbilityRequired(AbilityManager& player, Vector2& velocity) {
    // A pause lets go, as a lost rope does: kept, the hold would snap the player back across the gap it fell.
    if (onRope && (pause || !Rope::ropes.Contains(rope))) Reset(player);
    if (pause || (hasJumped && velocity.y > 0)) return false;
    hasJumped = false;
    return onRope || Rope::Find(PlayerCenter(player), velocity - Vector2(0, player.gravityEffect()), *this);
}

void RopeSwing::ExecuteAbility(AbilityManager& player, Vector2& velocity, bool) {
    if (!rope) return Reset(player);
    if (!onRope) onEnter.Raise(Effect(player, enterWE, player.world.box.down));
    onRope = true;
    player.signals.Set("rope"_name);
    player.world.hitInteractable = true;
    HoldRopeHandle(player, velocity);
    // The jump comes last because its Reset clears `rope`, which the hold still needs.
    Jump(player, velocity);
}

void RopeSwing::HoldRopeHandle(AbilityManager& player, Vector2& velocity) {
    const Vector2 center = PlayerCenter(player);
    const float pull = Clock::TimerExpired(latchCounter, easeInSeconds) ? 1 : 0.5f;
    // A lower grip pushes harder: at particle 15 of 20 it has 0.75 of the full strength, at
    // particle 0 none.
    const float leverage = rope->isClimbable ? static_cast<float>(particle1) / rope->particle.size() : 1;
    rope->ApplyImpactAtEnd(player.inputX, leverage * swingStrength);

    player.signals.Set("ropeSwinging"_name, player.inputX != 0);
    if (!rope->isClimbable) player.signals.Set("ropeHanging"_name, player.inputX == 0);
    const Vector2 hold = rope->isClimbable ? RopeHoldPoint(player, center) : rope->ropeHandle().position();
    // One frame at this speed covers the gap, or half of it while the catch eases in: a gap of 0.4
    // at 0.02 s gives 10 units a second at first, and 20 later. A frame of no time must not
    // divide.
    velocity = Time::Delta() > 0 ? (hold - center) * pull / Time::Delta() : Vector2::zero;

    if (!canRotate) return;
    RotatePlayerToRope(player.world, center, RopeDirection(rope->particle, center), rotateRate);
    // The gap was measured in world space, so it is put into the body's own axes, and only after
    // the body has turned.
    velocity = GetTransform().InverseTransformDirection(velocity).XY();
}

Vector2 RopeSwing::RopeHoldPoint(AbilityManager& player, Vector2 center) {
    // Without a valid pair of particles the hold is the player's own centre, which gives a
    // velocity of zero.
    if (particle2 < 0 || particle1 > rope->last()) return center;
    const Vector2 lower = rope->particle.at(particle1).position();
    const Vector2 hold = lower + (rope->particle.at(particle2).position() - lower).Normalized() * grabDistance;

    const BoxInfo& box = player.world.box;
    const float direction = player.inputs.Holding("Up"_name) ? 1 : player.holdingDown ? -1 : 0;
    const float climb = direction * climbSpeed * Time::Delta();
    const auto climbed = climb != 0 ? rope->HoldPoint(*this, hold + box.up * climb, box.right) : std::nullopt;

    const bool onLastPoint = particle1 == rope->last();
    player.signals.Set("ropeClimbing"_name, climbed.has_value());
    player.signals.Set("ropeHanging"_name, onLastPoint);
    player.signals.Set("ropeHolding"_name, !onLastPoint);
    return climbed.value_or(hold);
}

void RopeSwing::Jump(AbilityManager& player, Vector2& velocity) {
    const bool isClimbable = rope->isClimbable;
    if (!player.jumpButtonPressed || (isClimbable && player.inputX == 0)) return;
    // The rope's end is read before Reset drops the rope. If its last step was (0.2, 0.1), the
    // jump gains (2, 1) on top of `jumpAway`.
    velocity = Vector2(velocity.x, jumpAway) + rope->ropeHandle().velocity() * flingFactor;
    player.CheckForAirJumps();
    player.signals.Set("rope"_name, false);
    Reset(player);
    // Reset clears both flags, so they are set after it.
    hasJumped = true;
    ropeJumpExit = isClimbable;
}

Vector2 RopeSwing::PlayerCenter(const AbilityManager& player) const {
    return player.world.box.center() + player.world.box.up * grabOffset;
}

}  // namespace Corvane::TaldorEngine::ThePlayer
