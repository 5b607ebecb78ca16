/*
 * Turns the links between map nodes into one flat mesh with a quad for each link. ManualUpdate
 * collects the links, builds the corners and triangles, and swaps the result for the mesh the
 * renderer had.
 */
#include "shell/overworld/overworld_path_draw.h"

#include "platform/render/mesh_renderer.h"

namespace TovaleeAdventure {

using Corvane::TaldorEngine::OverworldNode, Platform::Mesh, Platform::MeshRenderer;

DESCRIBE(OverworldPathDraw, Component, FIELDS(OverworldMap, width), METHODS(ManualUpdate, CleanupMesh),
         REQUIRES(MeshRenderer));

void OverworldPathDraw::ManualUpdate() {
    if (!OverworldMap) return;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const auto& [start, end] : Links()) {
        // Half a width, used both along and across, so strips overlap where they meet at a node.
        // From (0, 0) to (4, 0) with width 1, the quad spans x from -0.5 to 4.5 and y from -0.5 to
        // 0.5.
        const Vector2 along = (end - start).Normalized() * width / 2;
        const Vector2 left = along.Perpendicular();
        // Runs before the corners are added, while size() is still the index of this quad's first
        // one: the second quad gets 4, 6, 5, 6, 7, 5.
        for (const int corner : {0, 2, 1, 2, 3, 1}) triangles.push_back(static_cast<int>(vertices.size()) + corner);
        vertices.insert(vertices.end(),
                        {start - along - left, start - along + left, end + along - left, end + along + left});
    }

    CleanupMesh();
    Mesh& mesh = NewAsset<Mesh>(*this);
    mesh.SetPositions(vertices);
    mesh.SetTriangles(triangles);
    Owner().Require<MeshRenderer>().SetMesh(mesh);
}

void OverworldPathDraw::CleanupMesh() {
    auto& renderer = Owner().Require<MeshRenderer>();
    const Ref<Mesh> mesh = renderer.GetMesh();
    renderer.SetMesh(nullptr);
    Scene::DestroyNow(mesh);
}

std::vector<OverworldPathDraw::Link> OverworldPathDraw::Links() const {
    std::vector<Link> links;
    for (const Ref<OverworldNode>& node : OverworldMap->list) {
        for (const Ref<OverworldNode>& neighbour : node->path) {
            const Link link{node->position(), neighbour->position()};
            const Link reverse{link.second, link.first};
            // Compares positions in both directions, so B to A is dropped once A to B is in.
            if (std::ranges::count(links, link) + std::ranges::count(links, reverse) == 0) links.push_back(link);
        }
    }
    return links;
}

}  // namespace TovaleeAdventure
