#pragma once

#include "combat/projectiles/ignore_edge.h"
#include "core/events/impact_packet.h"

namespace Corvane::TaldorEngine {

/// One bullet of a ProjectileBullet, which steps it. It keeps its own pose, and its transform only shows that.
///
/// A bullet that has ended does no more harm, but is seen for one more frame where it ended.
class BulletBase : public Component {
    DESCRIBED(BulletBase);

public:
    LayerMask layer;
    IgnoreEdge ignoreEdges = IgnoreEdge::IgnoreAlways;
    float lifeSpan = 5;
    float speed = 10;
    float gravity = 0;      ///< Positive pulls down.
    float blastRadius = 0;  ///< Everything within it is hurt as the bullet ends.
    Name worldEffect;
    bool invertY = true;       ///< Keeps the picture upright while it flies left.
    bool addMomentum = false;  ///< Takes on the shooter's velocity on each axis where they agree.
    Event<> onFire;
    EventEffect onImpact;
    EventEffect onHitTarget;  ///< Walls count too.
    EventEffect onLifeSpanExpired;

    bool sleep = false;
    bool readyToSleep = false;
    Vector2 position;
    Vector2 velocity;
    Vector2 direction;  ///< At the launch.
    Quaternion rotation;

    /// The velocity that covers `displacement` in this frame; zero in a pause.
    static Vector2 VelocityFor(Vector2 displacement);

    // For its projectile.
    void Reset(Vector2 newPosition, Quaternion newRotation, float newDamage, float newDamageForce);
    void Launch(Vector2 characterVelocity);
    void Execute();
    /// Puts it away if it has ended, and says whether it is asleep.
    bool SetToSleep();

    void ReadyToSleep() { readyToSleep = true; }
    /// That many frames' worth.
    void ApplyGravity(float scale) { velocity.y -= gravity * Time::Delta() * scale; }

protected:
    virtual void OnReset(Vector2 characterVelocity) { AddMomentum(characterVelocity); }
    /// One frame of its behaviour.
    virtual void Step() {}
    /// One ray of CollisionDetection. True if it met something that counts.
    virtual bool CastRay(Vector2 origin, Vector2 heading, float travel, float size);

    void AddMomentum(Vector2 characterVelocity);
    void LifeSpanTimer();
    /// Turns it to face the way it flies.
    void ApplyRotation();
    /// A frame of gravity, facing along the arc.
    void Fall();
    /// Casts the rays ahead, and moves. The size's x lengthens them, and its y is the height that they span.
    void CollisionDetection(int bulletRays, Vector2 bulletSize);

    bool IgnoreEdges(const Collider& collider) const { return PassesEdge(ignoreEdges, collider, velocity); }
    /// An edge that it passes gives a miss.
    Hit Cast(Vector2 origin, Vector2 heading, float length, LayerMask layers) const;

    bool Hurt(Ref<Transform> target, Vector2 heading) const;
    /// False if the target could be hurt but refuses just now, which lets the bullet through.
    bool DealDamage(Ref<Transform> target, Vector2 point, Vector2 heading, bool endsHere);
    void SleepOnImpact(Vector2 point, Vector2 heading);
    /// Sets off the blast and ends its flight.
    void End();
    ImpactPacket& Effect(Vector2 point, Vector2 heading) const;

private:
    void BlastRadius() const;
    void ShowPose() const;

    float damage = 0;
    float damageForce = 0;
    float counter = 0;
};

}  // namespace Corvane::TaldorEngine
