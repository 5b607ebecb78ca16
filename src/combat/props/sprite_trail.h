#pragma once

#include "platform/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine {

/// One fading copy of a sprite.
struct SpriteTrailEffect {
    bool set = false;  ///< It is in use.
    float time = 0;
    float counter = 0;
    Gradient gradient;
    Ref<Platform::SpriteRenderer> renderer;

    void Place(const Platform::SpriteRenderer& source, const Gradient& colors, float lifetime);
    void RunTrail();
};

/// Ages the ghost on its object, so that it fades even after its trail has stopped.
class SpriteTrailUnit final : public Component {
    DESCRIBED(SpriteTrailUnit);

public:
    SpriteTrailEffect effect;

private:
    void EachLateFrame() override { effect.RunTrail(); }
};

/// Leaves ghosts behind the sprite on its object as that moves. They are reused.
class SpriteTrail final : public Component {
    DESCRIBED(SpriteTrail);

public:
    float effectTime = 0.5f;  ///< Seconds that a ghost lasts; half as long while the trail is on, which ages it too.
    float spawnRate = 0.05f;  ///< Seconds between ghosts.
    Gradient gradient;
    Ref<SceneObject> ghostTemplate;

private:
    void WhenEnabled() override;
    void WhenStarted() override { spriteRenderer = Owner().Find<Platform::SpriteRenderer>(); }
    void EachLateFrame() override;

    SpriteTrailEffect& FreeGhost();

    Ref<Platform::SpriteRenderer> spriteRenderer;
    float counter = 0;
    Vector2 oldPosition;
    Registry<SpriteTrailEffect> list;
};

}  // namespace Corvane::TaldorEngine
