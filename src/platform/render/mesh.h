#pragma once

#include <span>
#include <vector>

#include "platform/render/vertex.h"
#include "platform/scene/asset.h"

namespace Platform {

class MeshRenderer;

/// Triangles, unlit and seen from both sides. The lists may be set in any order; a vertex that has no entry in one is
/// white, or at texture coordinate zero. The bounds follow the positions by themselves.
/// Make one with NewAsset.
class Mesh final : public Asset {
    DESCRIBED(Mesh);

public:
    const std::vector<Vector3>& Positions() const { return positions; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<Vector2>& SecondUvs() const { return secondUvs; }
    const std::vector<Color>& Colors() const { return colors; }
    /// Three indices a triangle.
    const std::vector<int>& Triangles() const { return triangles; }

    /// Cheap enough for every frame while the count stays the same.
    void SetPositions(std::span<const Vector3> values);
    void SetUvs(std::span<const Vector2> values);
    void SetSecondUvs(std::span<const Vector2> values);
    void SetColors(std::span<const Color> values);
    void SetTriangles(std::span<const int> values);
    void Clear();

    Bounds LocalBounds() const;

    /// The form that a DrawList takes.
    std::span<const Vertex> Vertices() const;
    std::span<const std::uint32_t> Indices() const;

private:
    friend class MeshRenderer;

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Vector2> secondUvs;
    std::vector<Color> colors;
    std::vector<int> triangles;

    mutable std::vector<Vertex> vertices;  ///< Built when first drawn; empty while out of date.
    mutable std::optional<Bounds> bounds;
    std::vector<Ref<MeshRenderer>> users;  ///< The enabled renderers that show it.
};

}  // namespace Platform
