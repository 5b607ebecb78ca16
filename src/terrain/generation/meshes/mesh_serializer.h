#pragma once

#include "terrain/prelude.h"

namespace Zephrin2d {

/// Keeps a piece's mesh and looks, and rebuilds it from them with a material of its own when the scene loads.
/// A bake stores generated meshes anyway, so only a piece that must not share its material needs one.
class MeshSerializer final : public Component {
    DESCRIBED(MeshSerializer);

public:
    std::vector<Vector2> uv;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    bool serialized = false;

    Ref<Material> originalMaterial;
    Color tint;
    Name sortingLayer;
    int sortingOrder = 0;
    Ref<Texture> texture;
    Vector2 textureScale = Vector2::one;
    Vector2 textureOffset;

    static void AddMeshSerializer(MeshRenderer& renderer, Ref<Material> material);

    void SerializeMesh();
    Mesh& Rebuild();
    void ApplyMaterial();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Material> copyMat;
};

}  // namespace Zephrin2d
