#pragma once

#include "combat/effects/world_effects.h"

namespace Corvane::TaldorEngine {

/// Where effects appear: scattered over a circle or a box, along a fan of rays, or at fixed points in turn.
enum class AreaEffectType { Circle, Box, Directional, Fixed };

/// A pooled effect that keeps spawning others for a while, and then deactivates itself.
class AreaEffect final : public Component {
    DESCRIBED(AreaEffect);

public:
    AreaEffectType type = AreaEffectType::Circle;
    float time = 2;                ///< Seconds that it lives.
    float rate = 0.25f;            ///< Seconds between spawns.
    Ref<WorldEffects> controller;  ///< Empty for the scene's.
    std::vector<Name> effect;      ///< Each spawn takes one of these at random.

    float radius = 3;
    Vector2 size{5, 2};

    // The fan.
    int directions = 3;
    float speed = 25;     ///< Of the spawn points, outwards.
    float angle = 15;     ///< Between rays.
    float offset = 0;     ///< Degrees by which the whole fan is turned.
    float gravity = 0;    ///< How fast the rays bend down.
    float frequency = 0;  ///< Of the rays' wave, in radians a second.
    float amplitude = 0;
    float rotationSpeed = 0;  ///< Degrees a second.

    std::vector<Vector2> fixedPosition;
    bool offOnComplete = false;  ///< It ends after the last fixed point, and does not start over.

    /// One spawn.
    void Activate();
    // One spawn of each pattern, from the given controller; none does nothing.
    void Circle(WorldEffects* effects);
    void Box(WorldEffects* effects);
    void Directional(WorldEffects* effects);
    void Fixed(WorldEffects* effects);
    Vector2 RotateToObjDirection(Vector2 direction) const;

private:
    void WhenEnabled() override;
    void EachLateFrame() override;

    const ImpactPacket& ImpactAt(Vector2 fromCentre);

    float counterTime = 0;
    float counterRate = 0;
    float counterLength = 0;
    float gravityEffect = 0;
    float rotationAngle = 0;
    float sineAngle = 0;
    std::size_t nextFixed = 0;
    ImpactPacket impact;
};

}  // namespace Corvane::TaldorEngine
