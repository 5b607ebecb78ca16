/*
 * Picks which collider settings apply to a run of a given terrain type. A type whose own settings
 * are off falls back to `edgeCollider`.
 */
#include "terrain/generation/colliders/spline_collider_settings.h"

#include "platform/physics/physics_material.h"

namespace Zephrin2d {

DESCRIBE(PhysicsSettings, Record,
         FIELDS(enabled, material, isTrigger, usedByEffector, usedByComposite, radius, LayerMask, tag));
DESCRIBE(SplineColliderSettings, Record,
         FIELDS(polygonCollider, edgeCollider, groundCollider, wallCollider, leftWallCollider, ceilingCollider,
                mirrorWallColliders));

// The reference points into this object. The fallback may be off too, so a caller still has to
// look at `enabled`.
const PhysicsSettings& SplineColliderSettings::GetCurrentSettings(TerrainType type) const {
    // Indexed by terrain type, so the order must follow that enum; the last two entries have no
    // settings of their own.
    const PerTerrainType<const PhysicsSettings*> byType{
        {&groundCollider, &leftWallCollider, &wallCollider, &ceilingCollider, &edgeCollider, &edgeCollider}};
    const PhysicsSettings& own = *byType[Mirrored(type, mirrorWallColliders)];
    return own.enabled ? own : edgeCollider;
}

}  // namespace Zephrin2d
