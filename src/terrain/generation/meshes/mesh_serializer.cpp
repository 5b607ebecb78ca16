/*
 * Stores a renderer's geometry, sorting and material settings in plain fields, and builds a fresh
 * mesh and a private material from them. Creation rebuilds only what was stored before, while
 * start stores the present mesh if nothing has been stored yet. The flag that tells these cases
 * apart is set once the geometry has been copied.
 */
#include "terrain/generation/meshes/mesh_serializer.h"

#include "platform/render/mesh_renderer.h"

namespace Zephrin2d {

DESCRIBE(MeshSerializer, Component,
         FIELDS(uv, vertices, colors, triangles, serialized, originalMaterial, copyMat, tint, sortingLayer,
                sortingOrder, texture, textureScale, textureOffset),
         METHODS(SerializeMesh, Rebuild, ApplyMaterial), REQUIRES(MeshRenderer), RUNS_IN_EDIT_MODE);

void MeshSerializer::AddMeshSerializer(MeshRenderer& renderer, Ref<Material> material) {
    auto& serializer = renderer.Owner().Add<MeshSerializer>();
    serializer.SerializeMesh();
    serializer.originalMaterial = material;
    serializer.sortingLayer = renderer.sortingLayer;
    serializer.sortingOrder = renderer.sortingOrder;
    // Without a shown material the tint and texture fields keep their defaults.
    if (const Material* shown = renderer.material) {
        serializer.tint = shown->color;
        serializer.texture = shown->texture;
        serializer.textureScale = shown->textureScale;
        serializer.textureOffset = shown->textureOffset;
    }
}

void MeshSerializer::WhenCreated() {
    if (serialized) Owner().Require<MeshRenderer>().SetMesh(Rebuild());
}

void MeshSerializer::WhenStarted() {
    if (!serialized) SerializeMesh();
}

void MeshSerializer::SerializeMesh() {
    // The renderer must already have a mesh, since it is dereferenced unchecked.
    const Mesh& mesh = *Owner().Require<MeshRenderer>().GetMesh();
    uv = mesh.Uvs();
    vertices = mesh.Positions();
    triangles = mesh.Triangles();
    colors = mesh.Colors();
    serialized = true;
}

// Sets the renderer's sorting and material itself, but leaves it to the caller to attach the
// returned mesh.
Mesh& MeshSerializer::Rebuild() {
    Mesh& mesh = NewAsset<Mesh>(*this);
    mesh.SetPositions(vertices);
    mesh.SetTriangles(triangles);
    mesh.SetUvs(uv);
    mesh.SetColors(colors);
    ApplyMaterial();
    return mesh;
}

void MeshSerializer::ApplyMaterial() {
    auto& renderer = Owner().Require<MeshRenderer>();
    renderer.sortingLayer = sortingLayer;
    renderer.sortingOrder = sortingOrder;
    // Sorting is applied even when there is no material to copy.
    if (!originalMaterial) return;

    // The copy is made once and reused, so later calls update it and leave the original's settings
    // alone.
    if (!copyMat) copyMat = Platform::CopyAsset(*originalMaterial, *this);
    renderer.material = copyMat;
    // A null texture leaves the one that the copy already has.
    if (texture) copyMat->texture = texture;
    copyMat->color = tint;
    copyMat->textureScale = textureScale;
    copyMat->textureOffset = textureOffset;
}

}  // namespace Zephrin2d
