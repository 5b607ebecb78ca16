/*
 * Fires a single shot, or a volley as a ring or a fan, through the projectile's Fire. A
 * projectileRate of 2 or more only chooses the volley; the number of shots in it is the ammunition
 * available.
 */
#include "combat/projectiles/pattern.h"

#include "combat/projectiles/projectile_base.h"

namespace Corvane::TaldorEngine {
namespace {

Quaternion Turned(Quaternion rotation, float degrees) {
    return rotation * Quaternion::AngleAxis(degrees, Vector3::forward);
}

}  // namespace

DESCRIBE(Pattern, Record, FIELDS(variance, angle, projectileRate, separation, fireDirection));

bool Pattern::Execute(ProjectileBase& projectile, Vector2 position, Quaternion rotation) const {
    if (projectileRate < 2) return projectile.Fire(position + (rotation * Vector3::up).XY() * Scatter(), rotation);
    const int count = Maths::ToInt(projectile.ammunition.available);
    return fireDirection == FirePatternType::CircularDirection ? Ring(projectile, position, rotation, count)
                                                               : Fan(projectile, position, rotation, count);
}

bool Pattern::Ring(ProjectileBase& projectile, Vector2 position, Quaternion rotation, int count) const {
    bool fired = false;
    // Four shots leave at 0, 90, 180 and 270 degrees. The |= still calls Fire after one has
    // succeeded, which || would not.
    for (int i = 0; i < count; ++i) fired |= projectile.Fire(position, Turned(rotation, 360.f / count * i));
    return fired;
}

bool Pattern::Fan(ProjectileBase& projectile, Vector2 position, Quaternion rotation, int count) const {
    const float half = (count - 1) / 2.f;
    bool fired = false;
    for (int i = 0; i < count; ++i) {
        const float place = half - i;
        // With three shots, place runs 1, 0, -1. A negative separation.x puts the outer shots
        // ahead (1, 0, 1), and a positive one the middle shot (0, 1, 0).
        const float lead = separation.x < 0 ? std::abs(place) : half - std::abs(place);
        const Vector2 offset(std::abs(separation.x) * lead, Scatter() + separation.y * place);
        fired |= projectile.Fire(position + (rotation * offset).XY(), Turned(rotation, place * angle));
    }
    return fired;
}

}  // namespace Corvane::TaldorEngine
