/*
 * Serves the bullets of a pattern from a pool that starts with the scene's own bullet and grows by
 * copies. FireProjectile pays for the shot and hands it to the pattern, whose bullets come through
 * Fire. A bullet whose object is inactive counts as free, and Execute steps those that are active
 * and awake.
 */
#include "combat/projectiles/projectile_bullet.h"

#include "combat/projectiles/bullets/bullet_base.h"

namespace Corvane::TaldorEngine {

DESCRIBE(ProjectileBullet, ProjectileBase, FIELDS(poolSize, projectileObject));

void ProjectileBullet::WhenStarted() {
    ProjectileBase::WhenStarted();
    if (!projectileObject) return;
    projectile.insert(projectile.begin(), projectileObject->Require<BulletBase>());
    projectileObject->SetActive(false);
}

bool ProjectileBullet::FireProjectile(Vector2 position, Quaternion rotation, Vector2 characterVelocity) {
    // Must be stored before the pattern runs, since Fire passes it to Launch.
    playerVelocity = BulletBase::VelocityFor(characterVelocity);
    // A refused payment stops here, so the pattern starts no bullet.
    return ammunition.Consume(pattern.projectileRate, inventory) && pattern.Execute(*this, position, rotation);
}

bool ProjectileBullet::Fire(Vector2 position, Quaternion rotation) {
    BulletBase* bullet = FindFree();
    if (!bullet) bullet = Grow();
    if (!bullet) return false;
    bullet->Reset(position, rotation, damage, damageForce);
    bullet->Launch(playerVelocity);
    return true;
}

BulletBase* ProjectileBullet::FindFree() const {
    for (BulletBase* bullet : projectile) {
        if (bullet && !bullet->Owner().IsActive()) return bullet;
    }
    return nullptr;
}

BulletBase* ProjectileBullet::Grow() {
    // With a poolSize of 10, the tenth entry is the last; after that Fire fails until a bullet
    // becomes inactive.
    if (std::ssize(projectile) >= poolSize || !projectileObject) return nullptr;
    BulletBase& original = projectileObject->Require<BulletBase>();
    return projectile.emplace_back(Scene::Instantiate(original, {.parent = &GetTransform(), .active = false}));
}

void ProjectileBullet::Execute() {
    // By index, since a bullet's events may fire more of them.
    for (std::size_t i = 0; i < projectile.size(); ++i) {
        BulletBase* bullet = projectile[i];
        if (bullet && !bullet->sleep && bullet->Owner().IsActive()) bullet->Execute();
    }
}

void ProjectileBullet::ResetAll() {
    for (std::size_t i = 0; i < projectile.size(); ++i) {
        if (projectile[i]) projectile[i]->SetToSleep();
    }
}

}  // namespace Corvane::TaldorEngine
