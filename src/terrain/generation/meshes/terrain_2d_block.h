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
    /// Replaces the renderer's block. Does nothing without a texture or a material.
    void ApplyPropertyBlockData();

private:
    void WhenEnabled() override { ApplyPropertyBlockData(); }
};

}  // namespace Zephrin2d
