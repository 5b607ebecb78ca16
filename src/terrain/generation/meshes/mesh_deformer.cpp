/*
 * Copies the mesh's vertices out when enabled and writes them back only on request, so edits to
 * the copy stay unseen until then.
 */
#include "terrain/generation/meshes/mesh_deformer.h"

#include "platform/render/mesh_renderer.h"

namespace Zephrin2d {

DESCRIBE(MeshDeformer, Component, FIELDS(mesh, verts, handles, previousObject), METHODS(RefreshMeshPoints),
         REQUIRES(MeshRenderer));

void MeshDeformer::RefreshMeshPoints() {
    if (mesh) mesh->SetPositions(verts);
}

void MeshDeformer::WhenEnabled() {
    mesh = Owner().Require<MeshRenderer>().GetMesh();
    if (mesh) verts = mesh->Positions();
}

void MeshDeformer::WhenDisabled() {
    // The list is emptied before the first handle is destroyed.
    for (const Ref<SceneObject>& handle : std::exchange(handles, {})) Scene::DestroyNow(handle);
}

}  // namespace Zephrin2d
