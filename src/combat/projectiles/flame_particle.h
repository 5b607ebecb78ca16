#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

/// How all the flames of one thrower look and move. Each curve scales its value over a flame's life, from 0 to 1.
struct FlameParticleProperties {
    DESCRIBED(FlameParticleProperties);

    float lifeTime = 0;
    float velocity = 0;
    float scale = 0;
    float angle = 0;
    Curve velocityCurve;
    Curve scaleCurve;
    Curve angleCurve;
    Gradient colorGradient{.colorKeys = {{0, {1, 0, 0}}, {0.5f, {0, 1, 1}}, {1, {0, 1, 0}}},
                           .alphaKeys = {{0, 0}, {1, 1}}};
};

class FlameParticle {
public:
    bool sleep = true;
    Vector2 position;

    /// Emits it near the nozzle. `shooterMove` is a displacement for each frame.
    void Reset(const FlameParticleProperties& properties, const Transform& nozzle, Vector2 shooterMove);
    /// One frame. Gives its colour, which is clear while it sleeps.
    Color Execute(const FlameParticleProperties& properties);
    /// Centres a unit square on it.
    Matrix transformData() const;

private:
    float counter = 0;
    float variance = 0;  ///< Added to its life time.
    float velAngle = 0;
    Vector2 startVel;
    float scale = 1;
    Quaternion rotation;
};

}  // namespace Corvane::TaldorEngine
