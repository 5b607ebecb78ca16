/*
 * Leaves fading copies of a sprite along its path. Once the sprite has moved far enough and the
 * spawn wait is over, FreeGhost finds or makes a copy and Place gives it the sprite's current
 * look. RunTrail then ages it through the gradient and frees it for reuse by clearing `set`.
 */
#include "combat/props/sprite_trail.h"

#include "core/level/world_manager.h"
#include "core/utility/clock.h"

namespace Corvane::TaldorEngine {

DESCRIBE(SpriteTrailUnit, Component);
DESCRIBE(SpriteTrail, Component, FIELDS(effectTime, spawnRate, gradient), FIELD_AS("template", ghostTemplate));

void SpriteTrailEffect::Place(const Platform::SpriteRenderer& source, const Gradient& colors, float lifetime) {
    set = true;
    time = lifetime;
    gradient = colors;

    Transform& pose = renderer->GetTransform();
    pose.SetPosition(source.GetTransform().Position());
    pose.SetRotation(source.GetTransform().Rotation());
    pose.SetLocalScale(source.GetTransform().LocalScale());
    renderer->SetSprite(source.GetSprite());
    renderer->SetFlipX(source.FlipX());
    renderer->SetFlipY(source.FlipY());
    renderer->sortingLayer = source.sortingLayer;
    // One below the source, so the ghost is drawn behind it.
    renderer->sortingOrder = source.sortingOrder - 1;
    renderer->color = gradient.Evaluate(0);
    renderer->Owner().SetActive(true);
}

void SpriteTrailEffect::RunTrail() {
    if (!set) return;
    set = !Clock::Timer(counter, time);
    // The last step takes the gradient's end directly, whatever the counter holds by then.
    renderer->color = gradient.Evaluate(set ? counter / time : 1);
    renderer->Owner().SetActive(set);
}

void SpriteTrail::WhenEnabled() {
    spawnRate = Maths::Clamp(spawnRate, 0.01f, 100.f);
    // Starts with the wait already full, so the first sufficient move need not wait for a ghost.
    counter = spawnRate;
}

void SpriteTrail::EachLateFrame() {
    if (!spriteRenderer) return SetEnabled(false);
    list.ForEach(&SpriteTrailEffect::RunTrail);

    const Vector2 position = GetTransform().PositionXY();
    // The distance builds up over frames, as `oldPosition` stays put until this passes. At 0.1
    // units a frame the squares are 0.01, 0.04, 0.09 and 0.16, so the fourth frame gets through.
    if ((position - oldPosition).LengthSquared() < 0.1f) return;
    if (Clock::Timer(counter, spawnRate)) FreeGhost().Place(*spriteRenderer, gradient, effectTime);
    oldPosition = position;
}

SpriteTrailEffect& SpriteTrail::FreeGhost() {
    for (SpriteTrailEffect& ghost : list) {
        if (!ghost.set) return ghost;
    }
    // Ghosts hang from the level and not from the trail, so they stay where they were left.
    Transform* level = &WorldManager::get->GetTransform();
    SceneObject& object =
        ghostTemplate ? Scene::Instantiate(*ghostTemplate, {.parent = level}) : Scene::Create("Ghost", level);
    auto& unit = object.Add<SpriteTrailUnit>();
    unit.effect.renderer = object.FindOrAdd<Platform::SpriteRenderer>();
    list.Add({unit, unit.effect});
    return unit.effect;
}

}  // namespace Corvane::TaldorEngine
