/*
 * Keeps a renderer and a texture together and writes the texture into the renderer's property
 * block on request; SetData only stores.
 */
#include "terrain/generation/meshes/terrain_2d_block.h"

#include "platform/render/sprite_renderer.h"

namespace Zephrin2d {

DESCRIBE(Terrain2DBlock, Component, FIELDS(meshRenderer, texture, offset), METHODS(ApplyPropertyBlockData));

void Terrain2DBlock::SetData(Ref<Renderer> renderer, Ref<Texture> newTexture, Vector2 newOffset) {
    meshRenderer = renderer;
    texture = newTexture;
    offset = newOffset;
}

// The null texture makes ApplyPropertyBlockData return early, and the offset falls back to its
// default.
void Terrain2DBlock::SetData(Ref<SpriteRenderer> renderer, Color) { SetData(Ref<Renderer>(renderer), nullptr); }

void Terrain2DBlock::ApplyPropertyBlockData() {
    if (!meshRenderer || !texture || !meshRenderer->material) return;
    meshRenderer->properties.Clear();
    meshRenderer->properties.SetTexture("_MainTex"_name, texture);
}

}  // namespace Zephrin2d
