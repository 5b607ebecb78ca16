/*
 * Fixes the order of a bouncing bullet's frame, and leaves the meeting with surfaces to Collide.
 * The move is measured before Collide changes the velocity, and AfterMove sees the position
 * already moved.
 */
#include "combat/projectiles/bullets/bouncing_bullet.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(BouncingBullet, BulletBase, FIELDS(bounceRadius, bounceSpin));

void BouncingBullet::OnReset(Vector2 characterVelocity) {
    angleCount = 0;
    AddMomentum(characterVelocity);
}

void BouncingBullet::Step() {
    LifeSpanTimer();
    // Half of the gravity on each side of the collision keeps bounces from gaining height.
    ApplyGravity(0.5f);
    if (Turns() && bounceSpin == 0) ApplyRotation();

    Vector2 move = velocity * Time::Delta();
    const float travel = move.Length();
    // Collide is given the move divided by its length, so a pause, where the length is zero, has
    // to skip it.
    const bool collides = travel > 0 && !readyToSleep;
    if (collides) move = Collide(move / travel, travel);

    ApplyGravity(0.5f);
    if (Turns() && bounceSpin != 0) Spin();
    position += move;
    if (collides) AfterMove();
}

void BouncingBullet::Spin() {
    if (velocity.x == 0) return;
    angleCount += bounceSpin * 10 * Time::Delta();
    rotation = Quaternion::AngleAxis(-velocity.x * angleCount, Vector3::forward);
}

}  // namespace Corvane::TaldorEngine::BulletType
