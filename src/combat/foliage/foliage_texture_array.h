#pragma once

#include "platform/prelude.h"
#include "platform/render/draw_queue.h"
#include "platform/render/sprite.h"

namespace Corvane::TaldorEngine::Interactables {

/// The side from which a blade grows.
enum class FoliageOrientation { Bottom, Top, Left, Right };

/// One kind of blade.
struct FoliageTexture {
    DESCRIBED(FoliageTexture);

    Ref<Platform::Sprite> texture;  ///< Stretched to the size of a blade.
    float interact = 1;             ///< How strongly characters push it.
    float z = -1;
    FoliageOrientation orientation = FoliageOrientation::Bottom;
};

struct FoliageInstance {
    DESCRIBED(FoliageInstance);

    Vector3 position;  ///< Its bottom left corner, in the world.
    int textureIndex = 0;
};

/// The blades of a field, and their drawing in one instanced call.
class FoliageTextureArray {
    DESCRIBED(FoliageTextureArray);

public:
    Vector2 size = Vector2::one;       ///< Of one blade.
    Ref<Platform::Material> material;  ///< Empty for a plain one with the shader "Foliage".
    Name sortingLayer;
    int sortingOrder = 0;
    std::vector<FoliageTexture> textures;
    std::vector<FoliageInstance> foliage;

    void Initialize(const Component& owner);
    void Release();
    /// How far each blade's tip leans, in blade widths.
    void SetOffsets(std::span<const float> offsets) { property.SetFloats("_Offset"_name, offsets); }
    void DrawMeshes() const;

private:
    void CreatePropertyBlock();
    Ref<Platform::Texture> StackTextures();

    Ref<Platform::Mesh> mesh;
    int objectLayer = 0;
    Platform::PropertyBlock property;
    std::vector<Matrix> matrixList;
    std::vector<Ref<Platform::Texture>> madeTextures;
};

}  // namespace Corvane::TaldorEngine::Interactables
