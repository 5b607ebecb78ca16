#pragma once

#include "terrain/spline/architecture/terrain_type.h"

namespace Zephrin2d {

/// One kind of generated collider.
struct PhysicsSettings {
    DESCRIBED(PhysicsSettings);

    bool enabled = false;
    Ref<PhysicsMaterial> material;
    bool isTrigger = false;
    bool usedByEffector = false;
    bool usedByComposite = false;
    float radius = 0;               ///< Of edge colliders.
    Platform::LayerMask LayerMask;  ///< Stored for level tools.
    Name tag;                       ///< Of an edge collider's object.
};

/// The colliders that a spline gets. To the box mover edges are one-way, so solid ground needs the polygon.
struct SplineColliderSettings {
    DESCRIBED(SplineColliderSettings);

    PhysicsSettings polygonCollider;
    PhysicsSettings edgeCollider;  ///< For every run whose own settings are off.
    PhysicsSettings groundCollider;
    PhysicsSettings wallCollider;
    PhysicsSettings leftWallCollider;
    PhysicsSettings ceilingCollider;
    bool mirrorWallColliders = true;

    const PhysicsSettings& GetCurrentSettings(TerrainType type) const;
};

}  // namespace Zephrin2d
