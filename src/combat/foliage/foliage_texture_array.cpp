/*
 * Prepares what a field needs to be drawn in one instanced call: a shared quad, one matrix per
 * blade, and a texture array with one layer per kind. Matrices, texture indices, orientations and
 * offsets are parallel lists in the order of `foliage`. A change to that order in one of them
 * would give blades another blade's values.
 */
#include "combat/foliage/foliage_texture_array.h"

#include "core/utility/quad_mesh.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

using Platform::ShaderProperty, Platform::Texture;

/// `_Top` is a FoliageOrientation. A blade stays put on that side, and the opposite one moves along it.
const Platform::Shader bladeShader(
    {.name = "Foliage",
     .properties = {ShaderProperty::TextureArray("_Textures"), ShaderProperty::Float("_TextureIdx").PerInstance(),
                    ShaderProperty::Float("_Offset").PerInstance(), ShaderProperty::Float("_Top").PerInstance()},
     .vertex = R"(
    int root = int(_Top + 0.5);
    float fromRoot = vec4(uv.y, 1. - uv.y, uv.x, 1. - uv.x)[root];
    position.xy += (root < 2 ? vec2(1, 0) : vec2(0, 1)) * _Offset * instance[0].x * fromRoot;
    custom.x = _TextureIdx;)",
     .fragment = "return texture(_Textures, vec3(uv, custom.x)) * color;"});

/// A texture of the sprite alone, without the rest of its sheet.
Ref<Texture> CutOut(const Platform::Sprite& sprite) {
    // The sprite's place in its sheet is used only for reading; the copy starts at 0 and is filled
    // row by row.
    const int left = Maths::ToInt(sprite.rect.x), bottom = Maths::ToInt(sprite.rect.y);
    const int width = Maths::ToInt(sprite.rect.width), height = Maths::ToInt(sprite.rect.height);
    const Ref<Texture> cut = Texture::Create(width, height);
    const std::span<Color32> pixels = cut->EditPixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[y * width + x] = sprite.texture->PixelAt(left + x, bottom + y);
    }
    return cut;
}

}  // namespace

DESCRIBE(FoliageTexture, Record, FIELDS(texture, interact, z, orientation));
DESCRIBE(FoliageInstance, Record, FIELDS(position, textureIndex));
DESCRIBE(FoliageTextureArray, Record, FIELDS(size, material, sortingLayer, sortingOrder, textures, foliage));

// An empty field returns before a mesh, material or texture is made.
void FoliageTextureArray::Initialize(const Component& owner) {
    if (foliage.empty()) return;
    mesh = QuadMesh::Create(owner);
    objectLayer = owner.Owner().Layer();
    if (!material) {
        material = NewAsset<Platform::Material>(owner);
        material->shader = bladeShader.GetName();
    }
    CreatePropertyBlock();
    for (const FoliageInstance& blade : foliage) {
        // The scale carries the blade's size, which the shader reads back as `instance[0].x` to
        // turn widths into world units: a lean of 0.5 on a blade 2 wide moves its tip by 1.
        matrixList.push_back(Matrix::FromPose(blade.position, Quaternion::identity, {size, 1}));
    }
}

// An index without a texture throws here at the start, through `at`.
void FoliageTextureArray::CreatePropertyBlock() {
    std::vector<float> indices;
    std::vector<float> orientations;
    for (const FoliageInstance& blade : foliage) {
        indices.push_back(static_cast<float>(blade.textureIndex));
        orientations.push_back(static_cast<float>(textures.at(blade.textureIndex).orientation));
    }
    property.SetFloats("_TextureIdx"_name, indices);
    property.SetFloats("_Top"_name, orientations);
    property.SetTexture("_Textures"_name, StackTextures());
}

// Layer i comes from textures[i], which lets textureIndex serve as the layer. The array is built
// before it is appended, so it holds the cut-outs alone; an earlier entry in madeTextures would
// shift every layer.
Ref<Texture> FoliageTextureArray::StackTextures() {
    for (const FoliageTexture& kind : textures) madeTextures.push_back(CutOut(*kind.texture));
    return madeTextures.emplace_back(Texture::CreateArray(madeTextures));
}

// Covers the cut-outs and the array, which share one list. The mesh and the material are not in
// it.
void FoliageTextureArray::Release() {
    for (const Ref<Texture>& texture : madeTextures) Scene::Destroy(texture);
}

// The offsets stay in the property block, so blades keep their last lean in frames that set none.
void FoliageTextureArray::DrawMeshes() const {
    Platform::DrawQueue::AddInstances(mesh, material, matrixList, property, {sortingLayer, sortingOrder, objectLayer});
}

}  // namespace Corvane::TaldorEngine::Interactables
