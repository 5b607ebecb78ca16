/*
 * Carries a character through one frame of movement: velocity becomes a displacement, a chain of
 * passes adjusts it in place, and Apply moves the transform by what is left. Contacts found on the
 * way stay in the fields until the next Move, where ResetCollisionInfo shifts them into the `was`
 * flags. MoveBasic is a shorter chain that leaves earlier contacts uncleared. Initialize must come
 * first, since both moves do nothing without a transform.
 */
#include "core/collision/world_collision.h"

#include "core/characters/character.h"
#include "core/level/world_manager.h"
#include "core/utility/find_interface.h"

namespace Corvane::TaldorEngine {

DESCRIBE(WorldCollision, Record,
         FIELDS(climbSlopes, rotateToSlope, rectifyInAir, collideWorldOnly, horizontalCorners, useMovingPlatform,
                rotateToWall, useBridges, jumpThroughEdge, maxSlopeAngle, rotateRate, crushedWE, skipDownEdge,
                onCrushed, box, rotateTo),
         WATCHED(onGround, onGround), WATCHED(onCeiling, onCeiling), WATCHED(onWall, onWall),
         WATCHED(leftWall, leftWall), WATCHED(rightWall, rightWall), WATCHED(climbingSlopeUp, climbingSlopeUp),
         WATCHED(climbingSlopeDown, climbingSlopeDown), WATCHED(onBridge, onBridge),
         WATCHED(onMovingPlatform, onMovingPlatform), WATCHED(groundNormal, groundNormal));

void WorldCollision::Initialize(Character& owner) {
    self = {owner, *this};
    transform = owner.GetTransform();
    originLayer = owner.Owner().Layer();
    boxCollider = owner.Owner().Find<BoxCollider>();
    collisionLayer = UsualLayers();
    box.Initialize(boxCollider);
    // This hands over `self`, which therefore has to be set before.
    mp.Initialize(self);
}

void WorldCollision::Reset() {
    ResetCollisionInfo();
    // ResetCollisionInfo has just copied the last contacts into these flags, so clearing them any
    // earlier would have no effect.
    wasOnGround = wasOnCeiling = wasOnSlope = wasOnSlopeUp = wasOnPeak = wasOnBridge = false;
    wasHiding = isHidingExternal = interactableWasHit = false;
    mp.ClearLaunch();
    box.EnableCollider();
    bridge.clear();
    if (transform) transform->SetRotation(Quaternion::identity);
}

void WorldCollision::ResetCollisionInfo() {
    // Both slope flags must be read here, before the lines below clear them.
    wasOnSlope = climbingSlopeUp || climbingSlopeDown;
    wasOnSlopeUp = std::exchange(climbingSlopeUp, false);
    wasOnGround = std::exchange(onGround, false);
    wasOnCeiling = std::exchange(onCeiling, false);
    wasOnPeak = std::exchange(onSpikeY, false);
    wasOnBridge = std::exchange(onBridge, false);
    wasHiding = std::exchange(isHiding, false);
    interactableWasHit = std::exchange(hitInteractable, false);

    leftWall = rightWall = onSpikeX = climbingSlopeDown = missedAHorizontal = missedAVertical = false;
    wallTransform = verticalTransform = nullptr;
    verticalCollider = nullptr;
    groundNormal = oldVelocity = Vector2::zero;
    oldPosition = box.bottomCenter();
    mp.Clear();
}

void WorldCollision::Move(Vector2& velocity, float& velY, bool jumped, float deltaTime, bool& onSurface) {
    if (deltaTime == 0 || !transform) return;
    // These three steps need the previous move's state: ResetCollisionInfo would clear `isHiding`
    // before HideLayer reads it, and `onGround` before the platform jump tests it.
    HideLayer();
    SwitchBlockCollision();
    JumpFromMovingPlatform(velocity, velY);
    ResetCollisionInfo();

    Vector2 displacement = velocity * deltaTime;
    Bridges(jumped, displacement, onSurface);
    FindSlopeToClimbDown(displacement);
    // Each pass receives the displacement as the one before left it, so changing the order changes
    // the result.
    HorizontalPass(displacement, climbSlopes ? Slopes::Climb : Slopes::StopDead);
    HorizontalCornerPass(displacement);
    if (!climbingSlopeUp) VerticalPass(displacement);
    if (MayLandOnPeak(displacement)) DownwardCornerPass(displacement);
    Apply(displacement);
    SlopeTransition(displacement);
    RotateToSlope(displacement, deltaTime);

    // Support reported by the caller or a bridge counts as ground even when no ray hit a floor.
    // Latching below depends on this value.
    onGround = onSurface = onGround || onSurface;
    velocity = oldVelocity;
    LatchToMovingPlatform();
}

void WorldCollision::MoveBasic(Vector2& velocity, float deltaTime) {
    if (deltaTime == 0 || !transform) return;
    // ResetCollisionInfo is not called here, so the sum that Apply builds up must be zeroed by
    // hand.
    oldVelocity = Vector2::zero;
    velocity *= deltaTime;
    HorizontalPass(velocity, Slopes::StopDead);
    VerticalPass(velocity);
    Apply(velocity);
}

void WorldCollision::Apply(Vector2 displacement) {
    transform->Translate(displacement);
    // The stored corners follow the transform, so that later rays start from the new place without
    // a fresh read of the collider.
    box.UpdateCornersManually(displacement);
    oldVelocity += displacement;
}

void WorldCollision::HideLayer() {
    // The search for a LayerKeeper happens once, at the first hiding. Until then the object's
    // layer is left alone.
    if (isHiding && !std::exchange(hasEverHidden, true)) layerKeeper = FindInterface<LayerKeeper>(transform->Owner());
    if (!hasEverHidden) return;
    // A keeper is told on each move, also when hiding has ended, and the layer is then not set
    // here.
    if (layerKeeper) return layerKeeper->HideLayer(isHiding);
    const int layer = isHiding ? WorldManager::hideLayer : originLayer;
    if (transform->Owner().Layer() != layer) transform->Owner().SetLayer(layer);
}

LayerMask WorldCollision::UsualLayers() const {
    return collideWorldOnly ? WorldManager::worldMask : WorldManager::collisionMask;
}

void WorldCollision::SwitchBlockCollision() {
    if (!mp.ignoreBlockCollision) return;
    // The narrower mask lasts while a platform is detected. The first move without one clears the
    // flag and brings the usual layers back.
    mp.ignoreBlockCollision = mp.detected;
    collisionLayer = mp.detected ? WorldManager::worldMask : UsualLayers();
}

void WorldCollision::JumpFromMovingPlatform(Vector2& velocity, float& velY) {
    // Without upward velocity, leaving the ground is no jump and gains nothing from the platform.
    if (!onGround || velocity.y <= 0 || !mp.mp) return;
    mp.mp->canBoostLaunch ? mp.LaunchBoost(velocity, velY) : mp.Launch(velocity, velY);
}

void WorldCollision::LatchToMovingPlatform() {
    if (useMovingPlatform && onGround) MovingPlatform::LatchToPlatform(*this, verticalTransform, LatchMPType::Standing);
}

void WorldCollision::Bridges(bool jumped, Vector2& displacement, bool& onSurface) {
    if (!useBridges) return;
    CarryingSurface::all.ForEachReverse(
        [&](CarryingSurface& surface) { surface.Carry(*this, box.center(), jumped, displacement); });
    // A jump overrides both the bridge and the caller, so the character counts as off the surface
    // at once.
    onSurface = !jumped && (onBridge || onSurface);
}

}  // namespace Corvane::TaldorEngine
