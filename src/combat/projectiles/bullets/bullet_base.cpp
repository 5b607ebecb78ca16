/*
 * Carries a bullet from launch to sleep: Reset sets its state, Launch lets the subclass adjust
 * that and shows it, and Execute then runs one Step a frame. An impact or a spent life span goes
 * through End, which sets off the blast and marks readyToSleep; the next SetToSleep switches the
 * object off. The rest of that Step still runs, so code that does harm has to check the flag
 * first.
 */
#include "combat/projectiles/bullets/bullet_base.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"
#include "world/health/health.h"

namespace Corvane::TaldorEngine {

DESCRIBE(BulletBase, Component,
         FIELDS(layer, ignoreEdges, lifeSpan, speed, gravity, blastRadius, worldEffect, invertY, addMomentum, onFire,
                onImpact, onHitTarget, onLifeSpanExpired),
         METHODS(ReadyToSleep, ApplyGravity), WATCHED(velocity, velocity));

Vector2 BulletBase::VelocityFor(Vector2 displacement) {
    return Time::Delta() > 0 ? displacement / Time::Delta() : Vector2::zero;
}

// velocity has to be set here, because AddMomentum builds on it during Launch. Both sleep flags
// are cleared, or Execute would return at once.
void BulletBase::Reset(Vector2 newPosition, Quaternion newRotation, float newDamage, float newDamageForce) {
    counter = 0;
    sleep = readyToSleep = false;
    position = newPosition;
    rotation = newRotation;
    damage = newDamage;
    damageForce = newDamageForce;
    direction = (rotation * Vector3::right).XY();
    velocity = direction * speed;
}

void BulletBase::Launch(Vector2 characterVelocity) {
    OnReset(characterVelocity);
    ShowPose();
    Owner().SetActive(true);
    onFire.Raise();
}

void BulletBase::Execute() {
    if (SetToSleep()) return;
    Step();
    ShowPose();
}

bool BulletBase::SetToSleep() {
    if (readyToSleep) {
        sleep = true;
        Owner().SetActive(false);
    }
    return sleep;
}

void BulletBase::ShowPose() const {
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
}

void BulletBase::AddMomentum(Vector2 characterVelocity) {
    if (!addMomentum) return;
    const Vector2 momentum(Compute::SameSign(characterVelocity.x, velocity.x) ? characterVelocity.x : 0,
                           Compute::SameSign(characterVelocity.y, velocity.y) ? characterVelocity.y : 0);
    velocity += momentum;
    // Steps back by one frame of the momentum, which the first move then makes up. Velocity (10,
    // -1) with a shooter at (3, 2) becomes (13, -1).
    position -= momentum * Time::Delta();
}

void BulletBase::LifeSpanTimer() {
    if (!Clock::Timer(counter, lifeSpan)) return;
    End();
    onLifeSpanExpired.Raise(Effect(position, direction));
}

void BulletBase::ApplyRotation() {
    if (velocity == Vector2::zero) return;
    rotation = Compute::Atan2Quaternion(velocity);
    if (!invertY) return;
    const Vector3 scale = GetTransform().LocalScale();
    // The absolute value keeps the flip from undoing itself next frame: a scale.y of 1 or -1
    // becomes -1 in flight to the left.
    GetTransform().SetLocalScale({scale.x, std::abs(scale.y) * Maths::Sign(velocity.x), scale.z});
}

void BulletBase::Fall() {
    if (gravity == 0) return;
    ApplyGravity(1);
    ApplyRotation();
}

void BulletBase::CollisionDetection(int bulletRays, Vector2 bulletSize) {
    const Vector2 step = velocity * Time::Delta();
    const float travel = step.Length();
    const Vector2 heading = travel > 0 ? step / travel : velocity.Normalized();

    const int gaps = std::max(bulletRays, 1) - 1;
    const Vector2 height = gaps > 0 ? (rotation * Vector3::up).XY() * bulletSize.y : Vector2::zero;
    // Three rays over a height of 1 start at 0.5, 0 and -0.5; a single ray starts at the centre.
    const Vector2 spacing = height / static_cast<float>(std::max(gaps, 1));
    for (int ray = 0; ray <= gaps && !readyToSleep; ++ray) {
        if (CastRay(position + height / 2 - spacing * static_cast<float>(ray), heading, travel, bulletSize.x)) break;
    }
    // Read again from velocity, since CastRay may have changed it to end the move at the surface.
    position += velocity * Time::Delta();
}

bool BulletBase::CastRay(Vector2 origin, Vector2 heading, float travel, float size) {
    const Hit hit = Cast(origin, heading, travel + size, layer);
    if (!hit || !DealDamage(hit.transform, hit.point, heading, true)) return false;
    // A hit at 0.7 with size 0.2 in a frame of 0.02 seconds gives a speed of 25, which covers the
    // 0.5 that is left.
    if (hit.distance > 0) velocity = VelocityFor(heading * (hit.distance - size));
    return true;
}

Hit BulletBase::Cast(Vector2 origin, Vector2 heading, float length, LayerMask layers) const {
    Hit hit = Physics::CastRay(origin, heading, length, layers);
    if (hit && IgnoreEdges(*hit.collider)) hit = {};
    return hit;
}

bool BulletBase::Hurt(Ref<Transform> target, Vector2 heading) const {
    return Health::IncrementHealth(GetTransform(), target, -damage, heading * damageForce);
}

bool BulletBase::DealDamage(Ref<Transform> target, Vector2 point, Vector2 heading, bool endsHere) {
    // A false from Hurt may mean a wall or a refusal. Only the refusal is damageable, so a wall
    // goes on to count as a hit.
    if (!Hurt(target, heading) && Health::IsDamageable(target)) return false;
    onHitTarget.Raise(Effect(point, heading));
    if (endsHere) SleepOnImpact(point, heading);
    return true;
}

void BulletBase::SleepOnImpact(Vector2 point, Vector2 heading) {
    onImpact.Raise(Effect(point, heading));
    End();
}

void BulletBase::End() {
    BlastRadius();
    readyToSleep = true;
}

void BulletBase::BlastRadius() const {
    if (blastRadius == 0) return;
    const int hits = Compute::OverlapCircle(position, blastRadius, layer);
    Health::HitContactResults(GetTransform(), Compute::contactResults, hits, -damage, damageForce, position);
}

ImpactPacket& BulletBase::Effect(Vector2 point, Vector2 heading) const {
    // Refills one shared packet, so the reference describes this impact only until the next call.
    return ImpactPacket::impact.Set(worldEffect, point, heading);
}

}  // namespace Corvane::TaldorEngine
