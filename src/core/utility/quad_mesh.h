#pragma once

#include "platform/prelude.h"
#include "platform/render/mesh.h"

namespace Corvane::QuadMesh {

/// A unit square from its bottom left corner, destroyed with `owner`.
inline Platform::Mesh& Create(const Object& owner) {
    static constexpr Vector3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    static constexpr Vector2 uvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    static constexpr int triangles[] = {0, 2, 1, 2, 3, 1};

    auto& mesh = NewAsset<Platform::Mesh>(owner);
    mesh.SetPositions(corners);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(triangles);
    return mesh;
}

}  // namespace Corvane::QuadMesh
