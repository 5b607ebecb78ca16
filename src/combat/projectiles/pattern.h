#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

class ProjectileBase;

enum class FirePatternType {
    WeaponDirection,    ///< A fan around the shot's direction.
    CircularDirection,  ///< A ring.
};

/// Turns one shot into a single bullet, a fan or a ring.
class Pattern {
    DESCRIBED(Pattern);

public:
    float variance = 0;      ///< How far to either side a bullet may start. Rings ignore it.
    float angle = 25;        ///< Degrees between the neighbours of a fan.
    int projectileRate = 1;  ///< Bullets a shot.
    /// A fan's x staggers it, with the middle ahead or, below 0, the wings; its y spreads it sideways.
    Vector2 separation;
    FirePatternType fireDirection = FirePatternType::WeaponDirection;

    /// Fires as many bullets as the ammunition granted. True if any left.
    bool Execute(ProjectileBase& projectile, Vector2 position, Quaternion rotation) const;

private:
    bool Ring(ProjectileBase& projectile, Vector2 position, Quaternion rotation, int count) const;
    bool Fan(ProjectileBase& projectile, Vector2 position, Quaternion rotation, int count) const;
    float Scatter() const { return variance > 0 ? Random::Range(-variance, variance) : 0; }
};

}  // namespace Corvane::TaldorEngine
