/*
 * Draws a mesh through the renderer's transform and, only while enabled, stays in that mesh's list
 * of users.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/reflect/describe.h"

namespace Platform {

DESCRIBE(MeshRenderer, Renderer, FIELDS(mesh), PROPERTY(mesh, GetMesh, SetMesh));

void MeshRenderer::SetMesh(Ref<Mesh> value) {
    mesh = value;
    if (IsActiveAndEnabled()) Watch(mesh);
    InvalidateBounds();
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh) list.AddTriangles(PaintWith(nullptr), mesh->Vertices(), mesh->Indices(), GetTransform().LocalToWorld());
}

void MeshRenderer::WhenEnabled() {
    Renderer::WhenEnabled();
    Watch(mesh);
}

void MeshRenderer::WhenDisabled() {
    Renderer::WhenDisabled();
    Watch({});
}

// Leaves the old mesh's list before joining the next, so watching the same mesh twice still leaves
// one entry. An empty `next` only leaves.
void MeshRenderer::Watch(Ref<Mesh> next) {
    if (watched) std::erase(watched->users, Ref(this));
    watched = next;
    if (watched) watched->users.push_back(this);
}

}  // namespace Platform
