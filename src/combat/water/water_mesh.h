#pragma once

#include "combat/water/wave_properties.h"
#include "platform/render/mesh_renderer.h"

namespace Corvane::TaldorEngine::Interactables {

class Water;

/// Draws round water as one strip whose top edge follows the surface, through the MeshRenderer on the water's object.
class WaterMesh {
    DESCRIBED(WaterMesh);

public:
    Ref<Platform::Texture> texture2D;
    Ref<Platform::Material> material;  ///< Without one, nothing is drawn.

    void Create(const Water& waters, int length, float particleLength);
    void UpdateMeshVertices(const WaveProperties& wave, float topY, Vector2 size);

private:
    std::vector<Vector3> vertices;  ///< The bottom row, then the top row.
    Ref<Platform::Mesh> mesh;
};

}  // namespace Corvane::TaldorEngine::Interactables
