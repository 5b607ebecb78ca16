#pragma once

#include "combat/projectiles/ignore_edge.h"
#include "combat/projectiles/projectile_base.h"
#include "combat/verlet/stick.h"
#include "core/events/impact_packet.h"
#include "core/input/input_button.h"
#include "platform/render/line_renderer.h"

namespace Corvane::TaldorEngine {

enum class RetractType { Automatic, Button };

/// Shoots a rope from its own object. The holder swings on it, or pulls in the item that it caught.
class ProjectileGrapplingHook final : public ProjectileBase {
    DESCRIBED(ProjectileGrapplingHook);

public:
    enum class GrabItemState { Extending, Wait, Retract };

    LayerMask layer;
    IgnoreEdge ignoreEdges = IgnoreEdge::IgnoreAlways;
    float maxLength = 25;
    bool setToFirePoint = false;  ///< Keeps this object at the firearm's fire point.

    // Per physics step.
    float swingForce = 0.01f;
    float gravity = 0.05f;

    float jumpAway = 15;
    bool disableOnContact = false;  ///< Lets go at a wall or a ceiling.

    bool retract = true;
    float rate = 5;  ///< Units a second.
    float minLength = 4;
    float retractDelay = 0;
    RetractType retractType = RetractType::Automatic;
    Ref<InputButtonSO> retractButton;
    bool disableOnRetractComplete = false;
    Vector2 retractFriction{0.2f, 0.55f};

    Ref<SceneObject> hook;  ///< The picture at the rope's tip.
    float hookOffset = 0;   ///< How far behind the tip that sits.
    Ref<Platform::LineRenderer> lineRenderer;
    Curve shootCurve;  ///< The wave along the rope as it flies out.
    int pointsInLine = 30;
    float amplitude = 1.5f;
    float speed = 1;  ///< Whole ropes a second.

    bool canGrabItem = false;
    Name itemTag;    ///< An item has this as its object's tag,
    Name itemTagID;  ///< or this in its TaldorTag.
    float grabRetractSpeed = 25;
    float releaseDistance = 4;

    Name hookWE;
    Name grabCompleteWE;
    EventEffect onHook;
    EventEffect onItemGrabComplete;
    Event<> onMissed;
    Event<> offOnContact;
    Event<> onRetractComplete;  ///< In every frame from then on.
    Event<> onEmergencyExit;
    Event<> onItemGrabFound;
    Event<> onItemGrabFailed;
    Event<> onEnable;

    bool anchorSet = false;
    bool grabbingItem = false;

    using ProjectileBase::FireProjectile;
    /// A miss counts as a shot.
    bool FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) override;
    void LateExecute(Firearm& firearm, ThePlayer::AbilityManager& player, Vector2& velocity) override;
    void TurnOff(Firearm& firearm, ThePlayer::AbilityManager& player) override;
    void ResetAll() override;

private:
    void OnEnableNow() override { onEnable.Raise(); }
    void OnDisableNow() override;
    void EachPhysicsStep() override;

    Vector2 Origin() const { return GetTransform().PositionXY(); }
    bool IsShortening() const { return retract && stick.length > minLength; }
    void Attach(const Hit& hit, float distance);
    void LetGo();

    void Retract(const ThePlayer::AbilityManager& player);
    void Swing(const ThePlayer::AbilityManager& player, Vector2& velocity);
    void CheckForExit(ThePlayer::AbilityManager& player, Vector2& velocity);
    void SetSignals(ThePlayer::AbilityManager& player);
    void KeepFacingSteady(ThePlayer::AbilityManager& player);

    bool CaughtAnItem() const;
    bool BeginGrab();
    void GrabItem(const Firearm& firearm);
    void PullItem(const Firearm& firearm);
    void ReleaseItem(const Firearm& firearm);

    /// Draws one frame of the rope flying out (`sign` +1) or winding in (−1); winding in ends in a reset once the
    /// rope is in, whatever the speed.
    void ExtendRope(float ropeSpeed, float sign, float speedBoost, float waveScale);
    void DrawRope(float waveScale);
    void PlaceHook(Vector2 position, Vector2 direction) const;

    Particle handle;
    Particle anchor;
    Stick stick;
    bool retreat = false;
    bool retractComplete = false;
    float delayCounter = 0;
    int inZone = 0;  ///< How often it has turned round close below the anchor.
    float oldHandleVel = 0;

    float extendTime = 0;   ///< How far out the rope is, from 0 to 1.
    float retreatTime = 0;  ///< How far its wave has settled, from 0 to 1.
    Vector2 hookPosition;

    Ref<Transform> itemTransform;
    GrabItemState grabItemState = GrabItemState::Extending;
    Vector2 retreatOffset;
    bool itemReleased = false;
};

}  // namespace Corvane::TaldorEngine
