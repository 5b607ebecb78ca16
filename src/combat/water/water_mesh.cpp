/*
 * Builds a two-row strip mesh for round water and bends its top row to the waves. Create lays both
 * rows in the water's local space and gives the mesh to the renderer; UpdateMeshVertices
 * afterwards rewrites only the heights of the top row. Both rely on the same vertex order, with
 * the bottom row first.
 */
#include "combat/water/water_mesh.h"

#include "combat/water/water.h"

namespace Corvane::TaldorEngine::Interactables {
namespace {

/// Darkens with depth, under a line of foam. `_Foam` is the foam's share of the depth.
const Platform::Shader roundWater({.name = "Water",
                                   .properties = {Platform::ShaderProperty::Float("_Foam", 0.03f)},
                                   .fragment = R"(
    vec4 body = texture(_MainTex, uv) * color;
    body.rgb *= mix(0.6, 1., uv.y);
    return mix(body, vec4(0.95), smoothstep(1. - _Foam * 1.3, 1. - _Foam, uv.y));)"});

std::vector<int> StripTriangles(int length) {
    std::vector<int> triangles;
    for (int i = 1; i < length; ++i) {
        // Two triangles fill the cell between points i - 1 and i. With length 3 the top row starts
        // at 3, so the first cell is 0, 3, 1 and 1, 3, 4.
        triangles.insert(triangles.end(), {i - 1, length + i - 1, i, i, length + i - 1, length + i});
    }
    return triangles;
}

}  // namespace

DESCRIBE(WaterMesh, Record, FIELDS(texture2D, material));

void WaterMesh::Create(const Water& waters, int length, float particleLength) {
    auto* renderer = waters.Owner().Find<Platform::MeshRenderer>();
    // On a first call this leaves no mesh, and UpdateMeshVertices then does nothing.
    if (!renderer || !material) return;

    vertices.clear();
    std::vector<Vector2> uvs;
    for (const float row : {0.f, 1.f}) {
        for (int i = 0; i < length; ++i) {
            vertices.emplace_back(i * particleLength, row * waters.size.y, 0);
            uvs.emplace_back(waters.size.x == 0 ? 0 : i / waters.size.x, row);
        }
    }
    if (!mesh) mesh = NewAsset<Platform::Mesh>(waters);
    mesh->SetPositions(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(StripTriangles(length));

    renderer->material = material;
    if (texture2D) renderer->properties.SetTexture("_MainTex"_name, texture2D);
    renderer->SetMesh(mesh);
}

void WaterMesh::UpdateMeshVertices(const WaveProperties& wave, float topY, Vector2 size) {
    if (!mesh) return;
    const std::size_t length = vertices.size() / 2;
    // Wave heights are in world space, vertices are relative to the water. With topY 12 and a
    // height of 5, a wave at 12.3 puts the vertex at 5.3.
    for (std::size_t i = 0; i < length; ++i) vertices[length + i].y = size.y + (wave.wave.at(i).y - topY);
    mesh->SetPositions(vertices);
}

}  // namespace Corvane::TaldorEngine::Interactables
