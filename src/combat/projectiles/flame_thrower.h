#pragma once

#include "combat/projectiles/flame_particle.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/property_block.h"
#include "platform/render/sprite.h"

namespace Corvane::TaldorEngine {

class ProjectileBase;

/// The flames of the ProjectileShortRange on its object, which does the damage. Once the trigger is let go and the
/// last flame has died, it switches the object off.
class FlameThrower final : public Component {
    DESCRIBED(FlameThrower);

public:
    int particles = 50;
    Ref<Platform::Sprite> sprite;
    Ref<Platform::Material> material;  ///< Of the shader "Flame". Without one, nothing is drawn.
    FlameParticleProperties properties;

    int BurningCount() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void ShowSprite();
    void Emit();
    void StepAndDraw();

    Ref<ProjectileBase> projectile;
    std::vector<FlameParticle> projectiles;
    float counter = 0;

    Ref<Platform::Mesh> mesh;
    std::vector<Color> colors;
    std::vector<Matrix> poses;
    Platform::PropertyBlock propertyBlock;
};

}  // namespace Corvane::TaldorEngine
