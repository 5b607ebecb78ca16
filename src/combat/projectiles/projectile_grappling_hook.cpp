/*
 * Drives a rope that either swings its holder or reels in an item. A shot casts for a hit, and
 * Attach puts an anchor there and a handle at this object, with a stick between them. The physics
 * step moves the handle; LateExecute turns its lead over this object into the holder's velocity,
 * draws the rope and checks whether to let go. Letting go only starts a retreat, in which later
 * frames wind the rope in until ResetAll turns the object off. A caught item takes the separate
 * path through GrabItem.
 */
#include "combat/projectiles/projectile_grappling_hook.h"

#include "combat/effects/tags.h"
#include "combat/firearms/firearm.h"
#include "core/events/reaction_behaviour.h"
#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "player/ability_manager.h"

namespace Corvane::TaldorEngine {

using ThePlayer::AbilityManager;

DESCRIBE(ProjectileGrapplingHook, ProjectileBase,
         FIELDS(layer, ignoreEdges, maxLength, setToFirePoint, swingForce, gravity, jumpAway, disableOnContact, retract,
                rate, minLength, retractDelay, retractType, retractButton, disableOnRetractComplete, retractFriction,
                hook, hookOffset, lineRenderer, shootCurve, pointsInLine, amplitude, speed, canGrabItem, itemTag,
                itemTagID, grabRetractSpeed, releaseDistance, hookWE, grabCompleteWE, onHook, onItemGrabComplete,
                onMissed, offOnContact, onRetractComplete, onEmergencyExit, onItemGrabFound, onItemGrabFailed,
                onEnable),
         WATCHED(anchorSet, anchorSet), WATCHED(grabbingItem, grabbingItem));

bool ProjectileGrapplingHook::FireProjectile(Vector2, Quaternion rotation, Vector2) {
    // The anchor is tested first, so firing while the rope holds costs no ammunition.
    if (anchorSet || !ammunition.Consume(1, inventory)) return false;
    const Reach reach = CastPastEdges(Origin(), (rotation * Vector3::right).XY(), maxLength, layer, ignoreEdges);
    if (Compute::Valid(reach.hit)) {
        Attach(reach.hit, reach.Length());
    } else if (!reach.gaveUp) {
        onMissed.Raise();
    }
    // After a miss anchorSet is false, which keeps CaughtAnItem from judging the item of an
    // earlier shot.
    return anchorSet && CaughtAnItem() ? BeginGrab() : true;
}

void ProjectileGrapplingHook::Attach(const Hit& hit, float distance) {
    // A shot may come while the last rope is still winding in, so its retreat has to be cancelled
    // here.
    itemReleased = retractComplete = retreat = grabbingItem = false;
    extendTime = delayCounter = oldHandleVel = 0;
    inZone = 0;
    anchorSet = true;
    stick.SetLength(distance);
    anchor.Set(hit.point, 0, true);
    handle.Set(Origin(), -gravity, false);
    itemTransform = hit.transform;
    grabItemState = GrabItemState::Extending;
    onHook.Raise(ImpactPacket::impact.Set(hookWE, hit.point, hit.normal));
    if (lineRenderer) {
        const int points = std::max(pointsInLine, 2);
        lineRenderer->SetPositionCount(points);
        for (int i = 0; i < points; ++i) lineRenderer->SetPosition(i, hit.transform->Position());
        lineRenderer->SetEnabled(true);
    }
}

void ProjectileGrapplingHook::LetGo() {
    anchorSet = false;
    retreat = true;
}

void ProjectileGrapplingHook::TurnOff(Firearm&, AbilityManager&) {
    if (!anchorSet) return;
    LetGo();
    onEmergencyExit.Raise();
}

void ProjectileGrapplingHook::OnDisableNow() {
    anchorSet = retreat = grabbingItem = false;
    grabItemState = GrabItemState::Extending;
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (hook) hook->SetActive(false);
}

void ProjectileGrapplingHook::ResetAll() {
    // Called directly, so the state is cleared even if the object is already inactive.
    OnDisableNow();
    Owner().SetActive(false);
}

void ProjectileGrapplingHook::EachPhysicsStep() {
    constexpr int corrections = 10;
    if (!anchorSet) return;
    // While the rope is shortening, the default friction of (0.2, 0.55) gives factors of 0.8 and
    // 0.45; otherwise both are 1.
    const Vector2 kept = IsShortening() ? Vector2::one - retractFriction : Vector2::one;
    handle.Step(kept.x, kept.y);
    // One pass corrects only part of the error when both ends interact, so several bring the stick
    // closer to its length.
    for (int pass = 0; pass < corrections; ++pass) stick.Step(anchor, handle);
}

void ProjectileGrapplingHook::LateExecute(Firearm& firearm, AbilityManager& player, Vector2& velocity) {
    // Comes first, because everything below measures from Origin().
    if (setToFirePoint && firearm.firePoint) GetTransform().SetPosition(firearm.firePoint->Position());
    if (grabbingItem) return GrabItem(firearm);

    if (retreat) {
        // The handle no longer swings, so it is held at this object to keep the rope's near end
        // there.
        handle.SetPosition(Origin());
        ExtendRope(speed, -1, 1.5f, 0.4f);
    }
    if (!anchorSet) {
        if (firearm.firePoint) PlaceHook(firearm.firePoint->PositionXY(), firearm.Aim());
        return;
    }
    Retract(player);
    Swing(player, velocity);
    ExtendRope(speed, 1, 1, 1);
    CheckForExit(player, velocity);
    // CheckForExit may have dropped the rope, and activating the object below would then bring it
    // back without one.
    if (!anchorSet) return;
    SetSignals(player);
    Owner().SetActive(true);
}

void ProjectileGrapplingHook::Retract(const AbilityManager& player) {
    const bool wanted = retractType == RetractType::Automatic || (retractButton && retractButton->Holding());
    // The timer is asked last, so delayCounter is left alone in frames where retracting is off or
    // not wanted.
    if (!retract || !wanted || !Clock::TimerExpired(delayCounter, retractDelay)) return;

    // Taking the smaller value keeps a short rope from being let out: at a distance of 3 with a
    // minLength of 4, the target is 3.
    const float target = std::min(Distance(anchor.position(), Origin()), minLength);
    const float haste = player.world.box.center().y >= anchor.y ? 1.5f : 1;
    // At a rate of 5, a frame of 0.02 seconds takes off 0.1, or 0.15 once the holder is level with
    // the anchor or above it.
    stick.SetLength(Maths::MoveTowards(stick.length, target, rate * haste * Time::Delta()));
    if (target < stick.length) return;
    // CheckForExit reads this later in the same frame and lets go.
    retractComplete = disableOnRetractComplete;
    onRetractComplete.Raise();
}

void ProjectileGrapplingHook::Swing(const AbilityManager& player, Vector2& velocity) {
    handle.ApplyAcceleration({player.inputX * swingForce, 0});
    // The speed that carries this object to the handle within one frame: a lead of 0.1 in 0.02
    // seconds gives 5.
    velocity = Time::Delta() > 0 ? (handle.position() - Origin()) / Time::Delta() : Vector2::zero;
}

void ProjectileGrapplingHook::CheckForExit(AbilityManager& player, Vector2& velocity) {
    const WorldCollision& world = player.world;
    if (world.onWall() || world.onCeiling) {
        // Takes back the handle's lead, which would otherwise go on pulling the holder into the
        // wall or ceiling.
        handle.SetPosition(Origin());
        if (disableOnContact) {
            LetGo();
            offOnContact.Raise();
        }
    }
    if (retractComplete || (player.ground() && world.box.center().y >= anchor.y)) LetGo();
    if (player.jumpButtonPressed) {
        LetGo();
        // Replaces only the upward part, so the sideways speed from Swing carries into the jump.
        velocity.y = jumpAway;
        player.CheckForAirJumps(0, true);
    }
    // If the rope is let go before its object was ever activated, it is dropped at once instead of
    // being wound in.
    if (retreat && !Owner().IsActive()) OnDisableNow();
}

void ProjectileGrapplingHook::SetSignals(AbilityManager& player) {
    if (retract && delayCounter < retractDelay) return;
    const bool swinging = player.inputX * swingForce != 0;
    player.signals.Set("grapplingHook"_name);
    player.signals.Set("retractingHook"_name, IsShortening());
    player.signals.Set("swingingHook"_name, swinging);
    KeepFacingSteady(player);
    if (swinging) player.signals.ForceDirection(Maths::ToInt(player.inputX));
}

/// A swing that has nearly died would turn the holder round and round.
void ProjectileGrapplingHook::KeepFacingSteady(AbilityManager& player) {
    constexpr float zone = 1.25f;
    const float offset = std::abs(handle.x - anchor.x);
    const float sway = handle.velocity().x;
    if (offset > zone) inZone = 0;
    // A sway going from 0.3 to -0.2 counts as one turn. The exchange also stores the new sway for
    // the next frame.
    if (Maths::Sign(sway) != Maths::Sign(std::exchange(oldHandleVel, sway))) ++inZone;
    // The third turn inside the zone is the first to fix the facing; swinging out beyond 1.25
    // starts the count again.
    if (offset >= zone || inZone <= 2) return;
    player.signals.ForceDirection(1);
    player.signals.SetDirection(1);
}

bool ProjectileGrapplingHook::CaughtAnItem() const {
    if (!canGrabItem || !itemTransform) return false;
    return (!itemTag.IsEmpty() && itemTransform->Owner().Tag() == itemTag) ||
           TaldorTag::ObjectHasTag(itemTransform, itemTagID);
}

bool ProjectileGrapplingHook::BeginGrab() {
    // An item already this close needs no pulling, so the rope is dropped and the shot reported as
    // failed, after its ammunition was spent.
    if (Distance(itemTransform->PositionXY(), Origin()) <= releaseDistance) {
        OnDisableNow();
        onItemGrabFailed.Raise();
        return false;
    }
    onItemGrabFound.Raise();
    grabbingItem = true;
    return true;
}

void ProjectileGrapplingHook::GrabItem(const Firearm& firearm) {
    Owner().SetActive(true);
    if (grabItemState == GrabItemState::Extending) {
        ExtendRope(speed, 1, 1, 1);
        if (itemTransform) retreatOffset = itemTransform->PositionXY() - hookPosition;
        // Waits for the rope to be out and then for its wave to settle, at a speed of 1 about a
        // second each.
        if (extendTime >= 1 && retreatTime >= 1) grabItemState = GrabItemState::Retract;
    }
    // Not an else, so the pull begins in the same frame in which the wave settles.
    if (grabItemState == GrabItemState::Retract) PullItem(firearm);
}

void ProjectileGrapplingHook::PullItem(const Firearm& firearm) {
    handle.SetPosition(Origin());
    ExtendRope(grabRetractSpeed, -1, 1, 0.5f);
    const auto isNear = [&] {
        return itemTransform && Distance(itemTransform->PositionXY(), Origin()) <= releaseDistance;
    };
    if (itemTransform && !isNear()) itemTransform->SetPosition(hookPosition + retreatOffset);
    // The rope keeps winding after the item is near, so the flag limits the release to once. A
    // rope that is fully in releases too, as ExtendRope has just reset the state and no further
    // frame would come here.
    if (!itemReleased && (isNear() || extendTime <= 0)) ReleaseItem(firearm);
}

void ProjectileGrapplingHook::ReleaseItem(const Firearm& firearm) {
    itemReleased = true;
    // Filled anew for each receiver, since the packet is shared and a listener to the first event
    // may have overwritten it.
    const auto effect = [&]() -> ImpactPacket& {
        Transform& weapon = firearm.GetTransform();
        return ImpactPacket::impact.Set(grabCompleteWE, weapon, nullptr, firearm.firePoint->PositionXY(), weapon,
                                        -firearm.Aim(), firearm.Aim().x >= 0 ? 1 : -1, 0);
    };
    onItemGrabComplete.Raise(effect());
    if (Impact* item = itemTransform ? itemTransform->Owner().Find<Impact>() : nullptr) item->Activate(effect());
}

void ProjectileGrapplingHook::ExtendRope(float ropeSpeed, float sign, float speedBoost, float waveScale) {
    extendTime = Maths::Clamp01(extendTime + Time::Delta() * ropeSpeed * speedBoost * sign);
    // The wave settles only while the rope is fully out, and returns as soon as it winds in.
    retreatTime = extendTime < 1 ? 0 : Maths::Clamp01(retreatTime + Time::Delta() * ropeSpeed);
    DrawRope(waveScale);
    // The sign matters: a rope just fired may also stand at 0.
    if (sign < 0 && extendTime <= 0) ResetAll();
}

void ProjectileGrapplingHook::DrawRope(float waveScale) {
    const Vector2 span = anchor.position() - handle.position();
    const Vector2 along = span.Normalized();
    const Vector2 wave = along.Perpendicular() * (amplitude * waveScale * (1 - retreatTime));
    const auto pointAt = [&](float part) {
        // With extendTime at 0.5, the tip (part 1) lies halfway to the anchor, plus the wave.
        return handle.position() + span * (part * extendTime) + wave * shootCurve.Evaluate(part);
    };

    if (lineRenderer) {
        const int points = std::max(pointsInLine, 2);
        lineRenderer->SetPositionCount(points);
        for (int i = 0; i < points; ++i) lineRenderer->SetPosition(i, pointAt(i / (points - 1.f)));
    }
    // Needed even when nothing is drawn, since the pulled item is placed by it.
    hookPosition = pointAt(1);
    if (!hook || !Owner().IsActive()) return;
    PlaceHook(hookPosition - along * hookOffset, along);
    hook->SetActive(true);
}

void ProjectileGrapplingHook::PlaceHook(Vector2 position, Vector2 direction) const {
    if (!hook) return;
    hook->GetTransform().SetPosition(position);
    hook->GetTransform().SetRotation(Compute::Atan2Quaternion(direction));
}

}  // namespace Corvane::TaldorEngine
