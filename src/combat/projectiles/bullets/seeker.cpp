/*
 * Steers towards its target while it has one, and searches at intervals while it has none or the
 * one it had is switched off.
 */
#include "combat/projectiles/bullets/seeker.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(Seeker, Basic, FIELDS(searchRadius, searchRate, turnSpeed, find));

void Seeker::OnReset(Vector2 characterVelocity) {
    target = nullptr;
    searchRateCounter = 0;
    // Step applies the velocity twice a frame, so half the momentum adds the shooter's whole
    // speed.
    AddMomentum(characterVelocity / 2);
}

void Seeker::Step() {
    LifeSpanTimer();
    if (!targetEmpty()) TurnToTarget();
    position += velocity * Time::Delta();
    if (targetEmpty() && Clock::Timer(searchRateCounter, searchRate)) Search();
    ApplyRotation();
    CollisionDetection(bulletRays, bulletSize);
}

void Seeker::TurnToTarget() {
    const Vector2 toTarget = target->GetTransform().PositionXY() - position;
    const float error = SignedAngle(toTarget.Normalized(), velocity.Normalized());
    // With turnSpeed 2, a frame of 0.02 seconds closes 4 percent of the angle, so the turn slows
    // as it lines up.
    velocity = Compute::RotateVector(velocity, -error * turnSpeed * Time::Delta());
}

void Seeker::Search() {
    const int hits = Compute::OverlapCircle(position, searchRadius, layer);
    target = find == ProjectileSeekerType::NearestTarget ? Compute::HitContactNearestResult(hits, position)
                                                         : Compute::HitContactRandomResult(hits);
}

}  // namespace Corvane::TaldorEngine::BulletType
