/*
 * Each step runs the life span, then the fall, and tests for collisions last.
 */
#include "combat/projectiles/bullets/basic.h"

namespace Corvane::TaldorEngine::BulletType {

DESCRIBE(Basic, BulletBase, FIELDS(bulletRays, bulletSize));

void Basic::Step() {
    LifeSpanTimer();
    Fall();
    CollisionDetection(bulletRays, bulletSize);
}

}  // namespace Corvane::TaldorEngine::BulletType
