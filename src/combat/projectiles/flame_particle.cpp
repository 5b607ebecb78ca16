/*
 * Runs one flame from Reset, which wakes it, to the frame when its time is up and it sleeps again.
 * Execute turns the counter into an age between 0 and 1 and reads the curves there. transformData
 * uses the scale and rotation that Execute stored, so it has to come second.
 */
#include "combat/projectiles/flame_particle.h"

#include "core/maths/compute.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(FlameParticleProperties, Record,
         FIELDS(lifeTime, velocity, scale, angle, velocityCurve, scaleCurve, angleCurve, colorGradient));

void FlameParticle::Reset(const FlameParticleProperties& properties, const Transform& nozzle, Vector2 shooterMove) {
    constexpr float scatter = 0.25f;
    const float across = Random::Range(-scatter, scatter);
    const float along = Random::Range(-scatter, scatter);
    position = nozzle.PositionXY() + nozzle.TransformDirection({along, across, 0}).XY();
    // A lifeTime of 1 gives a life between 0.8 and 1.2, so flames do not all last equally long.
    variance = properties.lifeTime * Random::Range(-0.2f, 0.2f);
    velAngle = Compute::AngleDirection(Vector2::right, nozzle.Right().XY());
    startVel = nozzle.TransformDirection(Compute::Abs(shooterMove)).XY();
    sleep = false;
    counter = 0;
}

Color FlameParticle::Execute(const FlameParticleProperties& properties) {
    const float duration = properties.lifeTime + variance;
    sleep = sleep || Clock::TimerExpired(counter, duration);
    if (sleep) return Color::clear;

    const float age = counter / duration;
    scale = properties.scaleCurve.Evaluate(age) * properties.scale;
    rotation = Quaternion::AngleAxis(properties.angleCurve.Evaluate(age) * properties.angle, Vector3::forward);
    const float travel = properties.velocityCurve.Evaluate(age) * properties.velocity * Time::Delta();
    const Vector2 move = Compute::RotateVector({travel, 0}, velAngle);
    position += move;
    // startVel is already a displacement for one frame, so it is not scaled by Time::Delta.
    if (Compute::SameSign(move.x, startVel.x)) position.x += startVel.x;
    return properties.colorGradient.Evaluate(age);
}

Matrix FlameParticle::transformData() const {
    const Vector2 size = Vector2::one * scale;
    // The pose places the square's corner: at scale 2 and unrotated, a flame at (5, 5) puts it at
    // (4, 4).
    return Matrix::FromPose(position - (rotation * size).XY() / 2, rotation, {size, 1});
}

}  // namespace Corvane::TaldorEngine
