/*
 * Emits flames one at a time from a fixed pool, steps them all and draws them as instances of one
 * mesh. A flame's sleep flag is what marks its slot as free. When the projectile's trigger is
 * released, emission stops and the object is held active until the last flame is out; then the
 * flag is cleared for the next use and the object is switched off.
 */
#include "combat/projectiles/flame_thrower.h"

#include "combat/projectiles/projectile_base.h"
#include "core/utility/clock.h"
#include "core/utility/quad_mesh.h"
#include "platform/render/draw_queue.h"

namespace Corvane::TaldorEngine {
namespace {

constexpr float emissionPeriod = 0.031f;

const Platform::Shader flame({.name = "Flame",
                              .properties = {Platform::ShaderProperty::Vector("colors", {1, 1, 1, 1}).PerInstance()},
                              .vertex = "color *= colors;"});

}  // namespace

DESCRIBE(FlameThrower, Component, FIELDS(particles, sprite, material, properties), WATCHED(burning, BurningCount));

void FlameThrower::WhenCreated() {
    projectiles.resize(std::max(particles, 0));
    mesh = QuadMesh::Create(*this);
    if (material && sprite) ShowSprite();
}

/// The sprite may be one of a sheet.
void FlameThrower::ShowSprite() {
    material->texture = sprite->texture;
    const Rect area = sprite->UvRect();
    std::vector<Vector2> uvs = mesh->Uvs();
    // Maps coordinates from 0 to 1 onto the sprite's area: with centre (0.75, 0.25) and size (0.5,
    // 0.5), the corner (1, 1) becomes (1, 0.5).
    for (Vector2& uv : uvs) uv = area.Center() + (uv - Vector2(0.5f, 0.5f)) * area.Size();
    mesh->SetUvs(uvs);
}

void FlameThrower::WhenStarted() { projectile = Owner().Find<ProjectileBase>(); }

void FlameThrower::WhenEnabled() {
    // Flames left from the last time it was on would otherwise go on burning.
    for (FlameParticle& particle : projectiles) particle.sleep = true;
}

void FlameThrower::EachFrame() {
    if (projectiles.empty()) return;
    const bool dyingOut = projectile && projectile->triggerReleased;
    if (dyingOut) projectile->Owner().SetActive(true);
    if (!dyingOut && Clock::Timer(counter, emissionPeriod)) Emit();
    StepAndDraw();
    // Counted after the step, so that a flame that died in this frame no longer holds the object.
    if (!dyingOut || BurningCount() > 0) return;
    projectile->triggerReleased = false;
    Owner().SetActive(false);
}

int FlameThrower::BurningCount() const {
    return static_cast<int>(std::ranges::count(projectiles, false, &FlameParticle::sleep));
}

void FlameThrower::Emit() {
    const auto free = std::ranges::find(projectiles, true, &FlameParticle::sleep);
    // At one flame every 0.031 seconds, 50 slots last 1.55 seconds. Flames that live longer can
    // leave none free, and this emission is then skipped.
    if (free == projectiles.end()) return;
    free->Reset(properties, GetTransform(), projectile ? projectile->playerVelocity : Vector2::zero);
}

void FlameThrower::StepAndDraw() {
    colors.clear();
    poses.clear();
    // Sleeping flames stay in the draw, transparent, so that each keeps its instance.
    for (FlameParticle& particle : projectiles) {
        colors.push_back(particle.Execute(properties));
        poses.push_back(particle.transformData());
    }
    if (!material) return;
    propertyBlock.SetColors("colors"_name, colors);
    Platform::DrawQueue::AddInstances(mesh, material, poses, propertyBlock);
}

}  // namespace Corvane::TaldorEngine
