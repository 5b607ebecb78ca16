/*
 * Keeps each vertex attribute in a list of its own and joins them into one vertex list when
 * drawing asks for it. An empty vertex list means stale, so setters clear it and Vertices builds
 * it again.
 */
#include "platform/render/mesh.h"

#include "platform/reflect/describe.h"
#include "platform/render/box_maths.h"
#include "platform/render/mesh_renderer.h"

namespace Platform {
namespace {

template <class T>
void Assign(std::vector<T>& list, std::span<const T> values) {
    // The values may be this very list, perhaps cut short, and a vector cannot be assigned from
    // its own elements.
    if (values.data() == list.data()) return list.resize(values.size());
    list.assign(values.begin(), values.end());
}

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

DESCRIBE(Mesh, Asset, FIELDS(positions, uvs, secondUvs, colors, triangles));

void Mesh::SetPositions(std::span<const Vector3> values) {
    Assign(positions, values);
    // With the same count, only the positions are patched and the other attributes stay joined.
    if (vertices.size() != positions.size()) vertices.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = positions[i];
    bounds.reset();
    for (MeshRenderer* user : users) {
        if (user) user->InvalidateBounds();
    }
}

void Mesh::SetUvs(std::span<const Vector2> values) {
    Assign(uvs, values);
    vertices.clear();
}

void Mesh::SetSecondUvs(std::span<const Vector2> values) {
    Assign(secondUvs, values);
    vertices.clear();
}

void Mesh::SetColors(std::span<const Color> values) {
    Assign(colors, values);
    vertices.clear();
}

// Triangles are not part of the joined vertices, so nothing goes stale.
void Mesh::SetTriangles(std::span<const int> values) { Assign(triangles, values); }

void Mesh::Clear() {
    SetPositions({});
    uvs.clear();
    secondUvs.clear();
    colors.clear();
    triangles.clear();
}

Bounds Mesh::LocalBounds() const {
    if (!bounds) bounds = BoundsAround(positions);
    return *bounds;
}

std::span<const Vertex> Mesh::Vertices() const {
    // Lists may be shorter than the positions: with three positions and one colour, the last two
    // vertices are white.
    for (std::size_t i = vertices.size(); i < positions.size(); ++i) {
        vertices.push_back(
            {positions[i], EntryOr(uvs, i, {}), EntryOr(colors, i, Color::white), EntryOr(secondUvs, i, {})});
    }
    return vertices;
}

std::span<const std::uint32_t> Mesh::Indices() const {
    // A negative index reads as one that is too large, and its triangle is left out like theirs.
    return {reinterpret_cast<const std::uint32_t*>(triangles.data()), triangles.size()};
}

}  // namespace Platform
