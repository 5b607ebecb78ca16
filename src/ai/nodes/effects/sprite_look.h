#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"

namespace Corvane::TaldorEngine::AI {

/// The colour and material of a sprite, as remembered before a flash and given back after it.
struct SpriteLook {
    Color color = Color::white;
    Ref<Platform::Material> material;

    static SpriteLook Of(const Platform::SpriteRenderer& sprite) { return {sprite.color, sprite.material}; }

    void ApplyTo(Platform::SpriteRenderer& sprite) const {
        sprite.color = color;
        if (sprite.material != material) sprite.material = material;
    }
};

}  // namespace Corvane::TaldorEngine::AI
