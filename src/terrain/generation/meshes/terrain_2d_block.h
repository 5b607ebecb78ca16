#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// Gives a piece its texture whenever it is enabled, since a renderer's property block is not stored.
class Terrain2DBlock final : public Component {
    DESCRIBED(Terrain2DBlock);

public:
    Ref<Renderer> meshRenderer;
    Ref<Texture> texture;
    Vector2 offset;  ///< Stored for level tools.

    void SetData(Ref<Renderer> renderer, Ref<Texture> newTexture, Vector2 newOffset = {});
    /// A sprite brings its own texture, so there is none to apply; the colour is not used.
    void SetData(Ref<SpriteRenderer> renderer, Color color);
    /// Replaces the renderer's block. Does nothing without a texture or a material.
    void ApplyPropertyBlockData();

private:
    void WhenEnabled() override { ApplyPropertyBlockData(); }
};

}  // namespace Zephrin2d
